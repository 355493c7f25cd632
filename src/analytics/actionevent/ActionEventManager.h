#pragma once
// The registry of the conversion counters, by key in registration order, and the way the
// game, the store and the platform feed them. The state belongs to the current App.
// Main thread.
#include <memory>
#include <string>
#include <vector>

#include "src/analytics/actionevent/ActionEventBase.h"
#include "src/analytics/actionevent/ActionEventConfigHelper.h"

namespace analytics {

class ActionEventManager {
 public:
  static constexpr const char* kDefaultCoinInventoryId = "coin";

  // Registering a key twice is a programming error: std::logic_error.
  static void SetActionEvent(std::shared_ptr<ActionEventBase> actionEvent);
  // Starts the configuration's fetch and hears when it is ready.
  static void SetActionEventConfigHelper(std::shared_ptr<ActionEventConfigHelper> helper);
  static void AddValue(const std::string& key, int value);
  static void SetValue(const std::string& key, int value);
  // None (and the error logged) for a key that was never registered.
  static ActionEventBase* GetActionEvent(const std::string& key);
  template <class T>
  static T* GetActionEvent(const std::string& key) {
    return dynamic_cast<T*>(GetActionEvent(key));
  }
  static std::vector<std::shared_ptr<ActionEventBase>> AllActionEvents();

  // The wallet's inventory id that counts as coins for the coin price counters.
  static std::string CoinInventoryId();
  static void SetCoinInventoryId(const std::string& inventoryId);

  // Before the first scene: daily resets for the DAILY counters, every counter's Start in
  // registration order, and the periodic timer.
  static void BeforeSceneLoad();
  static void OnReadyActionEventConfig(ActionEventConfigHelper& helper);
};

}  // namespace analytics
