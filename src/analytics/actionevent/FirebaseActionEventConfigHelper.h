#pragma once
// The counters' boundary values from the remote configuration "ActionEventConfigDataSet"
// (default "[]"): set the default and fetch once the SDK's start-up check has ended; a
// successful fetch is activated, read, kept as the stored copy under the same key and
// announced; a failed one falls back to the stored copy. Every step after the SDK's
// answers runs on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "sdk/remoteconfig/RemoteConfigTypes.h"
#include "src/analytics/actionevent/ActionEventConfigHelper.h"
#include "src/foundation/core/AtomicEvent.h"

namespace analytics {

class FirebaseActionEventConfigHelper final : public ActionEventConfigHelper,
                                              public std::enable_shared_from_this<FirebaseActionEventConfigHelper> {
 public:
  static constexpr const char* kConfigKey = "ActionEventConfigDataSet";
  static constexpr const char* kDefaultConfig = "[]";

  std::vector<ActionEventConfig> Configs() const override { return configs_; }
  int AddOnFetchComplete(FetchCompleteCallback callback) override;
  void RemoveOnFetchComplete(int id) override;
  void Init() override;

  void InitWithFirebaseRemoteConfig();
  void FetchDataAsync();
  void FetchComplete(sdk::remoteconfig::TaskOutcome outcome);
  // The rows of a JSON array of {key, cv30BoundaryValue}; none (and the error logged)
  // for a text that does not read.
  static std::vector<ActionEventConfig> SafeDeserialize(const std::string& jsonStr);

 private:
  void Announce();
  std::vector<ActionEventConfig> configs_;
  foundation::AtomicEvent<ActionEventConfigHelper&> onFetchComplete_;
};

}  // namespace analytics
