#include "sdk/common/StandIn.h"

#include "engine/core/Console.h"

namespace sdk {

StandIn::StandIn(std::string name, Delivery defaultDelivery)
    : name_(std::move(name)), defaultDelivery_(defaultDelivery), reports_(defaultDelivery) {}

StandIn::~StandIn() { reports_.Shutdown(); }

void StandIn::FailNext(const std::string& call, int times, std::string message) {
  std::lock_guard l(failuresM_);
  if (times <= 0) {
    failures_.erase(call);
    return;
  }
  if (message.empty()) message = name_ + "." + call + " failed";
  failures_[call] = {times, std::move(message)};
}

void StandIn::ClearFailures() {
  std::lock_guard l(failuresM_);
  failures_.clear();
}

void StandIn::Enter(const std::string& call, std::vector<std::string> args) {
  calls_.Record(call, std::move(args));
  std::string message;
  {
    std::lock_guard l(failuresM_);
    auto it = failures_.find(call);
    if (it == failures_.end()) return;
    message = it->second.message;
    if (--it->second.times == 0) failures_.erase(it);
  }
  throw SdkError(message);
}

void StandIn::ResetHarness() {
  if (!reports_.WaitIdle()) engine::Console::LogWarning("sdk: " + name_ + " reset while its worker was still busy");
  reports_.DropHeld();
  reports_.SetDelivery(defaultDelivery_);
  calls_.Clear();
  ClearFailures();
}

std::string ArgText(bool value) { return value ? "true" : "false"; }
std::string ArgText(int value) { return std::to_string(value); }
std::string ArgText(const std::vector<std::string>& list) {
  std::string text = "[";
  for (size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + list[i];
  return text + "]";
}
std::string ArgText(const std::map<std::string, std::string>& map) {
  std::string text = "{";
  for (const auto& [k, v] : map) text += (text.size() > 1 ? ", " : "") + k + "=" + v;
  return text + "}";
}

}  // namespace sdk
