#include "src/account/SocialPlatformInstance.h"

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "sdk/gameservices/PlayGames.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/InstanceSlot.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;
using PlatformID = SocialPlatformContext::PlatformID;
using sdk::gameservices::PlayGames;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::shared_ptr<ISocialThirdPartyHelper>& HelperSlot() {
  static std::shared_ptr<ISocialThirdPartyHelper> helper = std::make_shared<SocialThirdPartyMockHelper>();
  return helper;
}

// The asset's content; a malformed list is logged and left empty.
SocialPlatformScriptable ReadScriptable(const foundation::Json& json) {
  SocialPlatformScriptable out;
  try {
    foundation::JsonReadMember(json, "GpgsEnableSavedGames", out.GpgsEnableSavedGames);
    foundation::JsonReadMember(json, "GpgsRequireGooglePlus", out.GpgsRequireGooglePlus);
    foundation::JsonReadMember(json, "achievements", out.achievements);
    foundation::JsonReadMember(json, "leaderboards", out.leaderboards);
  } catch (const std::exception& e) {
    Debugger::Error(std::string("SocialPlatformScriptable cannot be read : ") + e.what());
  }
  return out;
}

}  // namespace

std::optional<SocialPlatformScriptable> SocialPlatformScriptable::Load() {
  auto asset = engine::Resources::LoadSettings(SocialPlatformInstance::kSettingsName);
  if (!asset) return std::nullopt;
  return ReadScriptable(*asset);
}

SocialPlatformInstance* SocialPlatformInstance::Instance() { return platform::InstanceSlot<SocialPlatformInstance>::Get(); }

std::shared_ptr<ISocialThirdPartyHelper> SocialPlatformInstance::SocialThirdPartyHelper() { return HelperSlot(); }
void SocialPlatformInstance::SetSocialThirdPartyHelper(std::shared_ptr<ISocialThirdPartyHelper> helper) {
  HelperSlot() = std::move(helper);
}

bool SocialPlatformInstance::AutoSocialAuth() { return engine::Prefs::GetInt(kAutoSocialAuthKey, 0) == 1; }
void SocialPlatformInstance::SetAutoSocialAuth(bool value) { engine::Prefs::SetInt(kAutoSocialAuthKey, value ? 1 : 0); }

void SocialPlatformInstance::Initialize() {
  Debugger::Verbose("SocialPlatformContext.Initialize");
  platform::InstanceSlot<SocialPlatformInstance>::Set(this);
  if (auto asset = SocialPlatformScriptable::Load()) {
    scriptable = std::move(*asset);
  } else {
    Debugger::Assert(false, "SocialPlatformScriptable리소스를 로드할 수 없습니다. Platform 가이드에 따라 생성되었는지 확인해주세요.");
  }
  if (platform::ApplicationUtil::IsAppleStore()) {
    scriptable.platform = PlatformID::AppleGameCenter;
  } else if (platform::ApplicationUtil::IsGoogleStore()) {
    scriptable.platform = PlatformID::GooglePlayGames;
  } else {
    Debugger::Verbose(std::string("<color=red>") + platform::StoreTypeName(platform::PlatformContext::storeType()) +
                      " is not supported. SocialPlatformContext.platform set to Mock</color>");
    scriptable.platform = PlatformID::Mock;
  }
  if (auto helper = SocialThirdPartyHelper()) helper->Activate();
  if (AutoSocialAuth()) {
    PlayGames::Shared().Authenticate([](bool success) {
      Debugger::Log(std::string("SocialPlatformContext.Authenticate on Activate : ") + BoolText(success));
      SetAutoSocialAuth(success);
    });
  }
}

bool SocialPlatformInstance::Authenticated() const { return PlayGames::Shared().IsAuthenticated(); }

void SocialPlatformInstance::Authenticate(Callback callback) {
  platform::Platform::SetRecoverPoint("social");
  PlayGames::Shared().Authenticate([callback = std::move(callback)](bool success) {
    Debugger::Log(std::string("SocialPlatformContext.Authenticate : ") + BoolText(success));
    SetAutoSocialAuth(success);
    platform::Platform::SafeCallback(callback, success);
    if (success) {
      foundation::TaskManager::DoNextFrame(
          [] {
            if (auto helper = SocialThirdPartyHelper()) helper->SendPlayerStatData();
          },
          1);
    }
  });
}

void SocialPlatformInstance::UnAuthenticate() {
  SetAutoSocialAuth(false);
  if (auto helper = SocialThirdPartyHelper()) helper->UnAuthenticate();
}

void SocialPlatformInstance::ShowAchievementsUI() {
  platform::Platform::SetRecoverPoint("social");
  PlayGames::Shared().ShowAchievementsUI();
}

void SocialPlatformInstance::ShowLeaderboardUI() {
  platform::Platform::SetRecoverPoint("social");
  PlayGames::Shared().ShowLeaderboardUI();
}

std::string SocialPlatformInstance::ToGooglePlayGamesKey(const std::string& id) const {
  for (const auto& a : scriptable.achievements)
    if (a.id == id) return a.googleKey;
  for (const auto& l : scriptable.leaderboards)
    if (l.id == id) return l.googleKey;
  return "";
}

std::string SocialPlatformInstance::ToGooglePlayGamesID(const std::string& key) const {
  for (const auto& a : scriptable.achievements)
    if (a.googleKey == key) return a.id;
  for (const auto& l : scriptable.leaderboards)
    if (l.googleKey == key) return l.id;
  return "";
}

const std::vector<sdk::gameservices::AchievementDescription>& SocialPlatformInstance::GetAchievementDescription() {
  if (!achievementsBuilt_) {
    for (const auto& a : scriptable.achievements) _achievements.push_back(a.Create());
    achievementsBuilt_ = true;
  }
  return _achievements;
}

const sdk::gameservices::AchievementDescription* SocialPlatformInstance::GetAchievementDescription(const std::string& id) {
  for (const auto& a : GetAchievementDescription())
    if (a.id == id) return &a;
  return nullptr;
}

const std::vector<sdk::gameservices::Leaderboard>& SocialPlatformInstance::GetLeaderboards() {
  if (!leaderboardsBuilt_) {
    for (const auto& l : scriptable.leaderboards) _leaderboards.push_back(l.Create());
    leaderboardsBuilt_ = true;
  }
  return _leaderboards;
}

const sdk::gameservices::Leaderboard* SocialPlatformInstance::GetBoardByID(const std::string& lbid) const {
  for (const auto& l : _leaderboards)
    if (l.id == lbid) return &l;
  return nullptr;
}

int SocialPlatformInstance::GetBoardIndexByID(const std::string& lbid) const {
  for (size_t i = 0; i < _leaderboards.size(); ++i)
    if (_leaderboards[i].id == lbid) return static_cast<int>(i);
  return 0;
}

const sdk::gameservices::Leaderboard* SocialPlatformInstance::GetBoardByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_leaderboards.size())) return nullptr;
  return &_leaderboards[static_cast<size_t>(index)];
}

}  // namespace account
