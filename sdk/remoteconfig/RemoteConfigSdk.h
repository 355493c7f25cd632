#pragma once
// Stand-in for the remote-configuration SDK: in-app defaults, a fetch, the activation of
// what was fetched, the active values by key, and the status of the latest fetch.
//
// Desktop behaviour: a fetch reads a JSON object of texts ({"key": "value", ...}) from
// "remoteconfig.json" in the user's data folder (or the file SetFetchFile names); with no
// such file, or one that does not parse, the fetch fails with the reason Error. A test
// scripts fetches instead with fetchAnswers(). The calls' completions come through
// reports(), by default on the stand-in's own worker thread; the caller hands them to
// the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"
#include "sdk/remoteconfig/RemoteConfigTypes.h"

namespace sdk::remoteconfig {

class RemoteConfigSdk : public StandIn {
 public:
  static constexpr const char* kFetchFileName = "remoteconfig.json";

  RemoteConfigSdk();
  ~RemoteConfigSdk() override;
  static RemoteConfigSdk& Shared();

  void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, std::function<void(TaskOutcome)> onDone);
  // Fetches at once whatever the cache holds (the expiration is recorded, not used).
  void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> onDone);
  // Makes the fetched values active; the callback hears whether there were fetched values
  // not yet active.
  void ActivateAsync(std::function<void(TaskOutcome, bool activated)> onDone);
  // The active value, else the default, else the empty text.
  std::string GetString(const std::string& key) const;
  ConfigInfo Info() const;

  // --- Test hooks ---
  // A pushed none reads the fetch file.
  Script<std::optional<FetchAnswer>>& fetchAnswers() { return fetchAnswers_; }
  // Empty: the file in the data folder.
  void SetFetchFile(std::string path);
  std::string FetchFile() const;
  std::map<std::string, std::string> defaults() const;
  std::map<std::string, std::string> fetched() const;
  std::map<std::string, std::string> active() const;
  // Nothing set, fetched or active; the status of a device that never fetched.
  void Reset();

 private:
  struct State {
    mutable std::mutex m;
    std::map<std::string, std::string> defaults, fetched, active;
    bool fetchedPending = false;  // fetched values not yet activated
    ConfigInfo info;
    std::string fetchFile;
  };
  FetchAnswer ReadFetchFile() const;

  std::shared_ptr<State> state_ = std::make_shared<State>();
  Script<std::optional<FetchAnswer>> fetchAnswers_;
};

}  // namespace sdk::remoteconfig
