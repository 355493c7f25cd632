#pragma once
// The consent flow's entry points for the loading scene and the settings popup; each
// works on the consent object of the open scenes. The loading scene awaits BeginAsync,
// BeginCmpAsync and BeginATTAsync in this order before it loads the game scene.
#include <functional>

#include "engine/task/Task.h"

namespace platform {

class TLConsentHelper {
 public:
  // The terms step; ends, at the earliest a frame later, once its callback has run.
  static engine::Task<void> BeginAsync();
  // The consent-service step; ends once the screen is unlocked.
  static engine::Task<void> BeginCmpAsync();
  // The tracking step.
  static engine::Task<void> BeginATTAsync();
  static engine::Task<void> BeginAllAsync();
  // Reopens the consent-service form; nothing waits for it.
  static void ShowOptOutAdsSetting(std::function<void()> callback);
  static engine::Task<void> ShowOptOutAdsSettingAsync();
  static void Begin(std::function<void()> callback);
  static void BeginATT(std::function<void()> callback);
};

}  // namespace platform
