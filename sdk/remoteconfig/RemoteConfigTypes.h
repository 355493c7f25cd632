#pragma once
// What the remote-configuration stand-in takes and gives.
#include <chrono>
#include <map>
#include <string>

namespace sdk::remoteconfig {

// How the latest fetch ended, as the service reports it afterwards.
enum class LastFetchStatus { Success, Failure, Pending };
// Why the latest fetch failed.
enum class FetchFailureReason { Invalid, Throttled, Error };
// How one asynchronous call of the service ended.
enum class TaskOutcome { Completed, Faulted, Canceled };

const char* LastFetchStatusName(LastFetchStatus status);

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
};

// A scripted answer to one fetch.
struct FetchAnswer {
  TaskOutcome outcome = TaskOutcome::Completed;
  LastFetchStatus status = LastFetchStatus::Success;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  std::map<std::string, std::string> values;  // what a successful fetch brings
  std::chrono::seconds throttledFor{0};

  static FetchAnswer Success(std::map<std::string, std::string> values) {
    return {TaskOutcome::Completed, LastFetchStatus::Success, FetchFailureReason::Invalid, std::move(values), {}};
  }
  static FetchAnswer Failure() {
    return {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, {}, {}};
  }
  static FetchAnswer Throttled(std::chrono::seconds until) {
    return {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, {}, until};
  }
  static FetchAnswer Pending() {
    return {TaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid, {}, {}};
  }
};

}  // namespace sdk::remoteconfig
