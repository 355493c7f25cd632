#pragma once
// Decides whether the app should suggest an update: gathers the installed version, the
// store's version and the backend's suggestions at once (within a time-out), keeps the
// suggestions above the installed version and not above the store's, picks the most
// urgent (then the highest) one, tells its listeners and reports the outcome to
// analytics. Nothing starts a check by itself: InitializeAsync must be called.
//
// State lives with the current App. Main thread, except OnCheckCompleted, which any
// thread may subscribe to.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/storeupdate/ISystemUpdatePopupHandler.h"
#include "src/platform/storeupdate/IStoreVersionGetter.h"
#include "src/platform/storeupdate/IVersionSuggestionsGetter.h"
#include "src/platform/storeupdate/LocalVersionGetter.h"
#include "src/platform/storeupdate/VersionSuggestion.h"

namespace SvcModule::StoreUpdateBase {

class StoreUpdateChecker {
 public:
  static constexpr float DefaultTimeoutSeconds = 3;
  static constexpr const char* TimeoutConfigKey = "StoreupdateTimeoutSeconds";
  static constexpr const char* LastVersionKey = "storeupdate_lastversion";

  using CheckCompletedEvent = foundation::AtomicEvent<std::optional<VersionSuggestion>>;

  // One check. Ends at once, no longer in progress, when a getter is missing; stays in
  // progress when a version cannot be read or compared.
  static engine::Task<void> InitializeAsync();

  static bool IsNeedUpdate();
  // The answer once; false from then on, and IsNeedUpdate too.
  static bool IsNeedUpdateOnce();
  static void DisableStoreUpdate();
  // Waits until the check is no longer in progress or `timeOutSeconds` of game time
  // have passed, then: a suggestion is chosen and updates are not disabled.
  static engine::Task<bool> IsNeedUpdateAsync(float timeOutSeconds);
  static std::optional<VersionSuggestion> GetVersionSuggestion();
  // Subscribed while a check is in progress; otherwise called at once with the choice.
  static void AddCallback(std::function<void(std::optional<VersionSuggestion>)> onCheckCompleted);
  static bool IsAvailableSystemUpdatePopup();
  static void ShowSystemUpdatePopup();
  static engine::Task<bool> IsStoreUpdated(std::function<void(bool)> result);
  static void SendLog(const Utility::SvcVersion& localVersion, const Utility::SvcVersion& storeVersion);

  static bool IsProgressing();
  static void SetIsProgressing(bool value);
  static bool Disabled();
  static void SetDisabled(bool value);
  static void SetVersionSuggestion(std::optional<VersionSuggestion> suggestion);
  static std::shared_ptr<IStoreVersionGetter> StoreVersionGetter();
  static void SetStoreVersionGetter(std::shared_ptr<IStoreVersionGetter> getter);
  static std::shared_ptr<IVersionSuggestionsGetter> VersionSuggestionsGetter();
  static void SetVersionSuggestionsGetter(std::shared_ptr<IVersionSuggestionsGetter> getter);
  static std::shared_ptr<ISystemUpdatePopupHandler> SystemUpdatePopupHandler();
  static void SetSystemUpdatePopupHandler(std::shared_ptr<ISystemUpdatePopupHandler> handler);
  static std::shared_ptr<LocalVersionGetter> GetLocalVersionGetter();
  static void SetLocalVersionGetter(std::shared_ptr<LocalVersionGetter> getter);
  static CheckCompletedEvent& OnCheckCompleted();
};

}  // namespace SvcModule::StoreUpdateBase
