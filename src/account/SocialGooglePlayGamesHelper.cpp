#include "src/account/SocialGooglePlayGamesHelper.h"

#include <cstdio>

#include "engine/app/LoadPhases.h"
#include "sdk/gameservices/PlayGames.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Profile.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;
using sdk::gameservices::PlayGames;

namespace {
// The default text form of a float: the shortest that reads back as the same value.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

void SocialGooglePlayGamesHelper::Activate() {
  sdk::gameservices::ClientConfiguration config;
  auto* instance = SocialPlatformInstance::Instance();
  config.enableSavedGames = instance && instance->scriptable.GpgsEnableSavedGames;
  PlayGames::Shared().InitializeInstance(config);
  PlayGames::Shared().Activate();
}

void SocialGooglePlayGamesHelper::UnAuthenticate() { PlayGames::Shared().SignOut(); }

void SocialGooglePlayGamesHelper::SendPlayerStatData() {
  Debugger::Assert(PlayGames::Shared().IsAuthenticated(),
                   "SocialPlatformContext.SendPlayerStatData : GooglePlayService Not Authenticated");
  PlayGames::Shared().GetPlayerStats([](int status, const sdk::gameservices::PlayerStats& stats) {
    if (status > 0 || !stats.valid) {
      Debugger::Log("SocialPlatformContext.SendPlayerStatData : Fail");
      return;
    }
    const std::string text = FloatText(stats.avgSessionLength) + "|" + FloatText(stats.churnProbability) + "|" +
                             std::to_string(stats.daysSinceLastPlayed) + "|" + std::to_string(stats.numberOfPurchases) +
                             "|" + std::to_string(stats.numberOfSessions) + "|" + FloatText(stats.sessPercentile) + "|" +
                             FloatText(stats.spendPercentile);
    analytics::AnalyticsHelper::LogEvent("PLAYER_STAT", std::vector<std::string>{PlayGames::Shared().UserId(), text});
    Debugger::Log("SocialPlatformContext.SendPlayerStatData : " + text);
  });
}

int InitializeGooglePlayGames::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { Subscribe(); });
}

void InitializeGooglePlayGames::Subscribe() {
  platform::Profile::OnCompleteSetUserLv().Subscribe(
      [] { PlayGames::Shared().SetDebugLogEnabled(platform::Profile::IsLogLocal()); });
}

}  // namespace account
