#include "sdk/remoteconfig/RemoteConfigSdk.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/App.h"

namespace sdk::remoteconfig {

const char* LastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "?";
}

RemoteConfigSdk::RemoteConfigSdk() : StandIn("RemoteConfigSdk", Delivery::Worker) {}

RemoteConfigSdk::~RemoteConfigSdk() { StopReports(); }

RemoteConfigSdk& RemoteConfigSdk::Shared() {
  static RemoteConfigSdk sdk;
  return sdk;
}

void RemoteConfigSdk::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                       std::function<void(TaskOutcome)> onDone) {
  Enter("SetDefaultsAsync", {ArgText(defaults)});
  {
    std::lock_guard l(state_->m);
    state_->defaults = defaults;
  }
  Report([onDone = std::move(onDone)] {
    if (onDone) onDone(TaskOutcome::Completed);
  });
}

void RemoteConfigSdk::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> onDone) {
  Enter("FetchAsync", {std::to_string(cacheExpirationSeconds)});
  std::optional<FetchAnswer> scripted = fetchAnswers_.Next();
  FetchAnswer answer = scripted ? *scripted : ReadFetchFile();
  {
    std::lock_guard l(state_->m);
    state_->info.lastFetchStatus = answer.status;
    state_->info.lastFetchFailureReason = answer.reason;
    if (answer.reason == FetchFailureReason::Throttled)
      state_->info.throttledEndTime = std::chrono::system_clock::now() + answer.throttledFor;
    if (answer.status == LastFetchStatus::Success) {
      state_->fetched = answer.values;
      state_->fetchedPending = true;
    }
  }
  Report([outcome = answer.outcome, onDone = std::move(onDone)] {
    if (onDone) onDone(outcome);
  });
}

void RemoteConfigSdk::ActivateAsync(std::function<void(TaskOutcome, bool)> onDone) {
  Enter("ActivateAsync");
  bool activated = false;
  {
    std::lock_guard l(state_->m);
    if (state_->fetchedPending) {
      activated = true;
      state_->active = state_->fetched;
      state_->fetchedPending = false;
    }
  }
  Report([activated, onDone = std::move(onDone)] {
    if (onDone) onDone(TaskOutcome::Completed, activated);
  });
}

std::string RemoteConfigSdk::GetString(const std::string& key) const {
  std::lock_guard l(state_->m);
  if (auto it = state_->active.find(key); it != state_->active.end()) return it->second;
  if (auto it = state_->defaults.find(key); it != state_->defaults.end()) return it->second;
  return {};
}

ConfigInfo RemoteConfigSdk::Info() const {
  std::lock_guard l(state_->m);
  return state_->info;
}

void RemoteConfigSdk::SetFetchFile(std::string path) {
  std::lock_guard l(state_->m);
  state_->fetchFile = std::move(path);
}

std::string RemoteConfigSdk::FetchFile() const {
  {
    std::lock_guard l(state_->m);
    if (!state_->fetchFile.empty()) return state_->fetchFile;
  }
  if (!engine::App::TryCurrent()) return {};
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + kFetchFileName;
}

FetchAnswer RemoteConfigSdk::ReadFetchFile() const {
  const std::string path = FetchFile();
  if (path.empty()) return FetchAnswer::Failure();
  std::ifstream in(path);
  if (!in) return FetchAnswer::Failure();
  std::stringstream text;
  text << in.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return FetchAnswer::Failure();
  std::map<std::string, std::string> values;
  for (auto it = json.begin(); it != json.end(); ++it)
    values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  return FetchAnswer::Success(std::move(values));
}

std::map<std::string, std::string> RemoteConfigSdk::defaults() const {
  std::lock_guard l(state_->m);
  return state_->defaults;
}

std::map<std::string, std::string> RemoteConfigSdk::fetched() const {
  std::lock_guard l(state_->m);
  return state_->fetched;
}

std::map<std::string, std::string> RemoteConfigSdk::active() const {
  std::lock_guard l(state_->m);
  return state_->active;
}

void RemoteConfigSdk::Reset() {
  ResetHarness();
  fetchAnswers_.Reset();
  std::lock_guard l(state_->m);
  state_->defaults.clear();
  state_->fetched.clear();
  state_->active.clear();
  state_->fetchedPending = false;
  state_->info = ConfigInfo{};
  state_->fetchFile.clear();
}

}  // namespace sdk::remoteconfig
