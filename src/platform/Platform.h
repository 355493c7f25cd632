#pragma once
// The platform root: the start-up chain that brings the platform services up in a fixed
// order, the events through which the services hear of consent changes, the backend
// start, the end of start-up and the return from a pause, the consent state and the
// revenue counters, and a few small utilities. State lives with the current App (one
// per process in the game).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/task/Task.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/NamedListener.h"
#include "src/platform/Progress.h"

namespace platform {

enum class CONSENT { TOS_Agreed = 0, Targeting_Ads_Agreed = 1 };
// Keys of an older version's consent answers (ints, 1 = agreed).
enum class CONSENT_DEPRECATED { GDPR_Agreed = 0, TL_TermsAgree = 1 };

using OnChangeConsentAgreeEvent = NamedListener<void(CONSENT type, bool isAgreed)>;
using OnCompleteInitializeEvent = NamedListener<engine::Task<void>(Progress progress)>;

class Platform {
 public:
  static constexpr float LongTaskTime = 0.1f;

  // ---- start-up chain ----
  // The six steps in order; `progress` hears (i + p) / 6. The caller need not wait.
  static engine::Task<void> InitAsync(Progress progress = {});
  static bool IsInitialized();
  static void Init() {}
  static engine::Task<void> PreventInvalidCalendarException(Progress progress);
  static engine::Task<void> InitConsentAsync(Progress progress);
  static engine::Task<void> InvokeInitBass(Progress progress);
  static engine::Task<void> InvokeOnChangeConsentAgreeAsync(CONSENT type, bool isAgree, Progress progress);
  static engine::Task<void> InvokeOnCompleteInitializeAsync(Progress progress);
  // Step 2 and step 6 without progress or waiting.
  static void InitConsent();
  static void InvokeOnCompleteInitialize();

  // ---- ordered listener lists (main thread) ----
  static void AddOnChangeConsentAgree(std::shared_ptr<OnChangeConsentAgreeEvent> listener);
  static void RemoveOnChangeConsentAgree(const std::shared_ptr<OnChangeConsentAgreeEvent>& listener);
  static void AddOnCompleteInitialize(std::shared_ptr<OnCompleteInitializeEvent> listener);
  static void RemoveOnCompleteInitialize(const std::shared_ptr<OnCompleteInitializeEvent>& listener);
  static void InvokeOnChangeConsentAgree(CONSENT type, bool isAgree);

  // ---- multicast events (subscribe from any thread once the App runs) ----
  static foundation::AtomicEvent<>& InitBAAS();
  static foundation::AtomicEvent<>& OnEnterFromApplicationPause();
  static foundation::AtomicEvent<bool>& ATTAgree();
  static foundation::AtomicEvent<>& OnShowPushPermission();
  static void InvokeOnEnterFromApplicationPause();
  static void ShowPushPermission();
  // Whether the analytics-and-messaging start-up registers for push messages by itself.
  static inline bool AutoPushPermission = true;

  // ---- utilities ----
  // The next return from a pause raises no OnEnterFromApplicationPause.
  static void SetRecoverPoint(const std::string& name);
  template <class F, class... Args>
  static void SafeCallback(const F& func, Args&&... args) {
    if (func) func(std::forward<Args>(args)...);
  }
  // A native alert; an empty negative button gives a one-button alert. The callback
  // hears true for the positive button.
  static void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                          const std::string& negativeButton, std::function<void(bool)> callback);
  // Delivers the message to every active root object of the loaded scenes and below.
  static void BroadcastMessage(const std::string& msg, const std::any& param = {});

  // ---- consent ----
  static const char* ConsentKey(CONSENT type);
  static bool GetConsentAgree(CONSENT type);
  static void SetConsentAgree(CONSENT type, bool isAgree);
  static bool IsTOSAgreed();
  static void SetIsTOSAgreed(bool agreed) { SetConsentAgree(CONSENT::TOS_Agreed, agreed); }
  static bool IsTargetingAdsAgreed() { return GetConsentAgree(CONSENT::Targeting_Ads_Agreed); }
  static void SetIsTargetingAdsAgreed(bool agreed) { SetConsentAgree(CONSENT::Targeting_Ads_Agreed, agreed); }
  static bool IsShownTargetingAdsAgreed();
  static std::string GetTargetingAdsAgreedTime();
  static void SetATTAgree(bool isAgree);
  // Whether the country (the device's when none is given) needs consent first: an exact,
  // case-sensitive match with the region's upper-case codes.
  static bool IsNeedTargetingAdsAgree(const std::optional<std::string>& cc = std::nullopt);
  static bool IsEU(const std::optional<std::string>& cc = std::nullopt);

  // ---- purchase and ad-revenue counters (every set saves at once) ----
  static int32_t TotalPurchaseCount();
  static void SetTotalPurchaseCount(int32_t value);
  static int32_t TotalPurchaseAmount();
  static void SetTotalPurchaseAmount(int32_t value);
  static int32_t IAARewardImp();
  static void SetIAARewardImp(int32_t value);
  static float LTV();
  static void SetLTV(float value);
  static float IAARevenue();
  static void SetIAARevenue(float value);
  static float IAARewardRevenue();
  static void SetIAARewardRevenue(float value);
};

}  // namespace platform
