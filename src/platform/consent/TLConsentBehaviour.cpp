#include "src/platform/consent/TLConsentBehaviour.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Templates.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/settings/PlayerPrefsUtil.h"
#include "src/platform/Platform.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/platform/cheatpad/CheatPadViewCreator.h"
#include "src/platform/consent/ATTHelper.h"
#include "src/platform/consent/ConsentEU.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/platform/consent/ConsentTargetingAds.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/platform/consent/UmpHelper.h"
#include "src/platform/native/NativeInterface.h"
#include "src/scene/ScreenLock.h"

namespace platform {
namespace {

using SvcModule::Core::ScreenLock;
using SvcPlatform::Diagnostics::Debugger;

struct Held final : engine::AppService {
  explicit Held(engine::App&) {}
  engine::Ref<TLConsentBehaviour> instance;
};

TLConsentBehaviour* FindInOpenScenes() {
  for (engine::Object* root : engine::App::Current().world().roots()) {
    if (!root || root->isDestroying()) continue;
    for (auto* found : root->GetComponentsInChildren<TLConsentBehaviour>(false))
      if (!found->isDestroying()) return found;
  }
  return nullptr;
}

void LogStatus(const char* prefix, const UmpResult& result) {
  Debugger::Log(std::string(prefix) + UmpStatusTypeName(result.status) + " : " + result.message);
}

void LogUnsupported(const char* prefix, const UmpResult& result) {
  Debugger::Log(std::string(prefix) + "result type " + UmpStatusTypeName(result.status) + " is not supported type");
}

// Agreed and Rejected become the targeting-ads answer; a rejection is remembered.
bool ApplyAnswer(const UmpResult& result) {
  if (result.status == UmpStatusType::Agreed) {
    Platform::SetIsTargetingAdsAgreed(true);
    return true;
  }
  if (result.status == UmpStatusType::Rejected) {
    Platform::SetIsTargetingAdsAgreed(false);
    TLConsentBehaviour::SetIsGdprRejected(true);
    return true;
  }
  return false;
}

}  // namespace

const char* ScreenOrientationName(engine::ScreenOrientation orientation) {
  switch (orientation) {
    case engine::ScreenOrientation::Portrait: return "Portrait";
    case engine::ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case engine::ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case engine::ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case engine::ScreenOrientation::AutoRotation: return "AutoRotation";
  }
  return "Portrait";
}

bool IsLandscape(engine::ScreenOrientation orientation) {
  return orientation == engine::ScreenOrientation::LandscapeLeft || orientation == engine::ScreenOrientation::LandscapeRight;
}

TLConsentBehaviour* TLConsentBehaviour::Instance() {
  Held& held = engine::App::Current().Service<Held>();
  if (TLConsentBehaviour* alive = held.instance.get(); alive && !alive->isDestroying()) return alive;
  TLConsentBehaviour* consent = FindInOpenScenes();
  if (!consent) {
    engine::Object* made = engine::Templates::Exists(kTemplateName) ? engine::Templates::Instantiate(kTemplateName) : nullptr;
    consent = made ? made->GetComponent<TLConsentBehaviour>() : nullptr;
    Debugger::Assert(consent != nullptr, "TLConsentBehaviour.Instance resource is null");
    if (!consent) return nullptr;
  }
  held.instance = consent;
  consent->LoadSetting();
  return consent;
}

void TLConsentBehaviour::LoadSetting() {
  if (setting_) return;
  setting_ = TLConsentSetting::Load(engine::Application::companyName()).value_or(TLConsentSetting{});
  Debugger::Assert(setting_->DidFillEverything(), "TLConsent : Fill everything!");
}

bool TLConsentBehaviour::IsGdprRejected() { return SvcPlatform::Core::PlayerPrefsUtil::GetBool(TLCONSENT_IS_GDPR_REJECTED, false); }

void TLConsentBehaviour::SetIsGdprRejected(bool rejected) {
  SvcPlatform::Core::PlayerPrefsUtil::SetBool(TLCONSENT_IS_GDPR_REJECTED, rejected);
  engine::Prefs::Save();
}

void TLConsentBehaviour::OnEnable() {
  UpdateUIWithOrientation(GetOrientation());
  // As a page of the developer pad (which does nothing on a player's device).
  CheatPadManager::Instance().AddCheatPadView(std::make_shared<NamedCheatPadViewCreator>(kCheatPadKey, kCheatViewTemplate),
                                              std::string(kCheatPadKey), false);
}

void TLConsentBehaviour::OnDisable() {
  if (CheatPadManager::HasInstance()) CheatPadManager::Instance().RemoveCheatPadView(std::string(kCheatPadKey));
}

void TLConsentBehaviour::OnDestroy() { StopListeningToTracking(); }

engine::ScreenOrientation TLConsentBehaviour::GetOrientation() { return engine::Screen::orientation(); }

void TLConsentBehaviour::UpdateUIWithOrientation(engine::ScreenOrientation orientation) {
  auto* scaler = GetComponent<engine::ui::CanvasScaler>();
  Debugger::Assert(scaler != nullptr, "TLConsentBehaviour.UpdateUIWithOrientation scaler is null");
  if (!scaler) return;
  scaler->referenceResolution = IsLandscape(orientation) ? engine::Vec2{1136, 640} : engine::Vec2{640, 1136};
}

// ---- the terms step ----

void TLConsentBehaviour::Begin(std::function<void()> callback) {
  ScreenLock::Lock();
  callback_ = std::move(callback);
  Debugger::Assert(engine::ui::EventSystem::current() != nullptr, "TLConsentBehaviour.Begin resource is null");
  if (Platform::IsTOSAgreed()) {
    FinishConsent();
    return;
  }
  if (NativeInterface::GetCurrentLocaleID().find("KR") != std::string::npos) ShowTOSKR(GetOrientation());
  else ShowTOSWorld();
}

template <class W>
W* TLConsentBehaviour::MakeWindow(const std::string& templateName) {
  engine::Object* made =
      engine::Templates::Exists(templateName) ? engine::Templates::Instantiate(templateName, gameObject()) : nullptr;
  W* window = made ? made->GetComponent<W>() : nullptr;
  Debugger::Assert(window != nullptr, "TLConsentBehaviour : the template " + templateName + " is missing");
  if (made && !window) engine::Object::Destroy(made);
  if (window) window->Initialize(Setting());
  return window;
}

template <class W>
void TLConsentBehaviour::Open(engine::Ref<W>& slot, const std::string& templateName, engine::UIEvent<> W::*confirm,
                              int& subscription, void (TLConsentBehaviour::*onConfirm)()) {
  if (!slot) slot = MakeWindow<W>(templateName);
  W* window = slot.get();
  if (!window) return;
  (window->*confirm).Remove(subscription);
  subscription = (window->*confirm).Add([this, onConfirm] { (this->*onConfirm)(); });
  window->Show();
}

template <class W>
void TLConsentBehaviour::Close(engine::Ref<W>& slot, engine::UIEvent<> W::*confirm, int& subscription) {
  if (W* window = slot.get()) {
    (window->*confirm).Remove(std::exchange(subscription, 0));
    window->Hide();
  }
  FinishConsent();
}

// The Korean and EU windows have one template for both landscapes and one per upright orientation.
static std::string ByOrientation(const char* window, engine::ScreenOrientation orientation) {
  return std::string(window) + (IsLandscape(orientation) ? "Landscape" : ScreenOrientationName(orientation));
}

void TLConsentBehaviour::ShowTOSKR(engine::ScreenOrientation orientation) {
  Open(consentKR_, ByOrientation("ConsentKR_", orientation), &ConsentKR::OnDidClickStartPlaying, krSubscription_,
       &TLConsentBehaviour::OnDidClickStartPlayingKR);
}

void TLConsentBehaviour::ShowTOSWorld() {
  Open(consentWorld_, "ConsentWorld", &ConsentWorld::OnDidClickStartPlaying, worldSubscription_,
       &TLConsentBehaviour::OnDidClickStartPlayingWorld);
}

void TLConsentBehaviour::ShowTOSEU(engine::ScreenOrientation orientation) {
  Open(consentEU_, ByOrientation("ConsentEU_", orientation), &ConsentEU::OnDidClickStartPlaying, euSubscription_,
       &TLConsentBehaviour::OnDidClickStartPlayingEU);
}

void TLConsentBehaviour::ShowTargetingAds() {
  Open(consentTargetingAds_, "ConsentTargetingAds", &ConsentTargetingAds::OnDidClickSave, targetingAdsSubscription_,
       &TLConsentBehaviour::OnDidClickSaveTargetingAds);
}

void TLConsentBehaviour::OnDidClickStartPlayingKR() {
  Close(consentKR_, &ConsentKR::OnDidClickStartPlaying, krSubscription_);
}

void TLConsentBehaviour::OnDidClickStartPlayingWorld() {
  Close(consentWorld_, &ConsentWorld::OnDidClickStartPlaying, worldSubscription_);
}

void TLConsentBehaviour::OnDidClickStartPlayingEU() {
  Close(consentEU_, &ConsentEU::OnDidClickStartPlaying, euSubscription_);
}

void TLConsentBehaviour::OnDidClickSaveTargetingAds() {
  Close(consentTargetingAds_, &ConsentTargetingAds::OnDidClickSave, targetingAdsSubscription_);
}

bool TLConsentBehaviour::DestroyWindows() {
  bool any = false;
  // A window may be ending inside its own button's handler: it goes at the end of the
  // frame, and out of sight now.
  auto drop = [&any](engine::Object* o) {
    if (!o) return;
    o->SetActive(false);
    engine::Object::Destroy(o);
    any = true;
  };
  drop(consentEU_ ? consentEU_->gameObject() : nullptr);
  drop(consentWorld_ ? consentWorld_->gameObject() : nullptr);
  drop(consentKR_ ? consentKR_->gameObject() : nullptr);
  drop(consentTargetingAds_ ? consentTargetingAds_->gameObject() : nullptr);
  drop(attHelper_ ? attHelper_->gameObject() : nullptr);
  consentEU_.reset();
  consentWorld_.reset();
  consentKR_.reset();
  consentTargetingAds_.reset();
  attHelper_.reset();
  krSubscription_ = worldSubscription_ = euSubscription_ = targetingAdsSubscription_ = 0;
  return any;
}

void TLConsentBehaviour::FinishConsent() {
  ScreenLock::Unlock();
  DestroyWindows();
  std::function<void()> callback = callback_;
  foundation::TaskManager::ExecuteOnMainThread([callback] {
    if (callback) callback();
  });
}

// ---- the consent-service step ----

engine::Task<void> TLConsentBehaviour::BeginCmp() {
  ScreenLock::Lock();
  engine::Task<UmpResult> request = UmpHelper::ShowConsent();
  const UmpResult result = co_await request;
  switch (result.status) {
    case UmpStatusType::NoInstance:
    case UmpStatusType::UpdateError:
    case UmpStatusType::ShowError:
      LogStatus("BeginCmp :: ", result);
      break;
    case UmpStatusType::NotRequired: Debugger::Log("BeginCmp :: NotRequired"); break;
    case UmpStatusType::Obtained: Debugger::Log("BeginCmp :: Obtained"); break;
    case UmpStatusType::Agreed:
    case UmpStatusType::Rejected: ApplyAnswer(result); break;
    default: LogUnsupported("BeginCmp :: ", result); break;
  }
  ScreenLock::Unlock();
}

engine::Task<void> TLConsentBehaviour::ShowOptOutAdsSetting(std::function<void()> callback) {
  ScreenLock::Lock();
  engine::Task<UmpResult> request = UmpHelper::ShowConsentAgain();
  const UmpResult result = co_await request;
  switch (result.status) {
    case UmpStatusType::NoInstance: LogStatus("BeginCmp :: ", result); break;
    case UmpStatusType::UpdateError:
    case UmpStatusType::ShowError: LogStatus("ShowOptOutAdsSetting :: ", result); break;
    case UmpStatusType::NotRequired: Debugger::Log("ShowOptOutAdsSetting :: NotRequired"); break;
    case UmpStatusType::Agreed:
    case UmpStatusType::Rejected: ApplyAnswer(result); break;
    default: LogUnsupported("ShowOptOutAdsSetting :: ", result); break;
  }
  if (callback) callback();
  ScreenLock::Unlock();
}

// ---- the developer panel ----

void TLConsentBehaviour::ShowWindow(int type) {
  DestroyWindows();
  switch (type) {
    case static_cast<int>(WindowType::ConsentKR): ShowTOSKR(GetOrientation()); break;
    case static_cast<int>(WindowType::ConsentEU):
    case static_cast<int>(WindowType::ConsentWorld): ShowTOSWorld(); break;
    case static_cast<int>(WindowType::TargetingAds): ShowTargetingAds(); break;
    case static_cast<int>(WindowType::ATT): ShowATTPrePrompt(); break;
    default:
      // A panel row without a window must not take its tap handler down.
      Debugger::Error("TLConsentBehaviour.ShowWindow : no window of type " + std::to_string(type));
      break;
  }
}

}  // namespace platform
