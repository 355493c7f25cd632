#pragma once
// The consent object: one consent canvas per scene that runs the first-run steps (the
// terms window, the consent-service form, the tracking request), reopens the form from
// the settings, and makes its windows on demand. Each step locks the screen while it
// runs; the terms and tracking steps hand their callback to the main-thread queue when
// they end, so it never runs inside the call that ended them. Main thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "sdk/tracking/TrackingPlugin.h"
#include "src/platform/consent/TLConsentSetting.h"
#include "src/platform/consent/UmpResult.h"

namespace platform {

class ATTHelper;
class ConsentEU;
class ConsentKR;
class ConsentTargetingAds;
class ConsentWorld;

// The windows the developer panel opens, by number.
enum class WindowType { ConsentKR = 0, ConsentEU = 1, ConsentWorld = 2, TargetingAds = 3, ATT = 4 };

class TLConsentBehaviour final : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "TLConsent";
  static constexpr const char* TLCONSENT_IS_GDPR_REJECTED = "TLCONSENT_IS_GDPR_REJECTED";
  static constexpr const char* kCheatPadKey = "TLConsent";
  static constexpr const char* kCheatViewTemplate = "TLConsentCheatView";
  static constexpr const char* kATTHelperTemplate = "ATTHelper";
  // The system's tracking request counts as unanswered after this long.
  static constexpr double kTrackingAnswerTimeoutSeconds = 60;
  static constexpr const char* kTrackingMinimumVersion = "14.5";

  // The live consent object of the open scenes, made from its template when there is
  // none; none (asserted) when the template is missing.
  static TLConsentBehaviour* Instance();

  // Set once the consent-service form was rejected; nothing clears it.
  static bool IsGdprRejected();
  static void SetIsGdprRejected(bool rejected);

  const TLConsentSetting& Setting() const { return setting_ ? *setting_ : empty_; }

  // ---- the terms step ----
  void Begin(std::function<void()> callback);
  void FinishConsent();
  void ShowTOSKR(engine::ScreenOrientation orientation);
  void ShowTOSWorld();
  void ShowTOSEU(engine::ScreenOrientation orientation);
  void ShowTargetingAds();
  void OnDidClickStartPlayingKR();
  void OnDidClickStartPlayingWorld();
  void OnDidClickStartPlayingEU();
  void OnDidClickSaveTargetingAds();

  // ---- the consent-service step and its reopening from the settings ----
  // Completes after the screen is unlocked.
  static engine::Task<void> BeginCmp();
  // The callback runs before the screen is unlocked.
  static engine::Task<void> ShowOptOutAdsSetting(std::function<void()> callback);

  // ---- the tracking step ----
  void BeginATT(std::function<void()> callback);
  static bool CanShowATT();
  void ShowATT();
  // The plug-in's answer: handed to the main thread; a late or second answer is ignored.
  void OnAuthorizationRequestDone(sdk::tracking::AuthorizationStatus status);
  void ShowATTPrePrompt();

  // ---- the developer panel ----
  void ShowWindow(int type);

  void UpdateUIWithOrientation(engine::ScreenOrientation orientation);
  static engine::ScreenOrientation GetOrientation();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  ConsentKR* consentKR() const { return consentKR_.get(); }
  ConsentWorld* consentWorld() const { return consentWorld_.get(); }
  ConsentEU* consentEU() const { return consentEU_.get(); }
  ConsentTargetingAds* consentTargetingAds() const { return consentTargetingAds_.get(); }
  ATTHelper* attHelper() const { return attHelper_.get(); }

 private:
  void LoadSetting();
  // Makes a window from its template under the canvas; none (asserted) when missing.
  template <class W>
  W* MakeWindow(const std::string& templateName);
  // Makes the window once, listens to its confirm event (once) and shows it.
  template <class W>
  void Open(engine::Ref<W>& slot, const std::string& templateName, engine::UIEvent<> W::*confirm, int& subscription,
            void (TLConsentBehaviour::*onConfirm)());
  // The window's confirm: stop listening, hide it, end the step.
  template <class W>
  void Close(engine::Ref<W>& slot, engine::UIEvent<> W::*confirm, int& subscription);
  // Destroys every window and the tracking object; whether there was any.
  bool DestroyWindows();
  ATTHelper* EnsureATTHelper();
  static void HandOver(engine::Ref<TLConsentBehaviour> consent, sdk::tracking::AuthorizationStatus status);
  void OnAuthorizationAnswered(sdk::tracking::AuthorizationStatus status);
  void StopListeningToTracking();
  engine::Routine CoTrackingTimeout();

  std::function<void()> callback_;
  engine::Ref<ConsentEU> consentEU_;
  engine::Ref<ConsentKR> consentKR_;
  engine::Ref<ConsentWorld> consentWorld_;
  engine::Ref<ConsentTargetingAds> consentTargetingAds_;
  engine::Ref<ATTHelper> attHelper_;
  int krSubscription_ = 0, worldSubscription_ = 0, euSubscription_ = 0, targetingAdsSubscription_ = 0;
  std::optional<TLConsentSetting> setting_;
  TLConsentSetting empty_;
  int trackingSubscription_ = 0;
  bool awaitingTracking_ = false;
  engine::RoutineHandle trackingTimeout_;
};

// Orientation names as the window templates spell them ("Portrait", "LandscapeLeft"...).
const char* ScreenOrientationName(engine::ScreenOrientation orientation);
bool IsLandscape(engine::ScreenOrientation orientation);

}  // namespace platform
