#include "src/network/checker/GlobalNetworkChecker.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/network/checker/EngineDefaultCheckRoutine.h"
#include "src/network/checker/HeadCheckRoutine.h"

namespace SvcModule::Network {
namespace {

constexpr int32_t GlobalKey = -1;

struct State {
  CheckRoutinePtr routine;
  bool isReachable = false;
  bool isReceived = false;
  int nextToken = 0;
  std::vector<std::pair<int, GlobalNetworkChecker::Handler>> subscribers;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

bool GlobalNetworkChecker::IsReachable() { return S().isReachable; }

int GlobalNetworkChecker::Subscribe(Handler handler) {
  if (!handler) return 0;
  const int token = ++S().nextToken;
  S().subscribers.emplace_back(token, handler);
  if (S().isReceived) handler(S().isReachable);
  return token;
}

void GlobalNetworkChecker::Unsubscribe(int token) {
  auto& list = S().subscribers;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->first == token) {
      list.erase(it);
      return;
    }
  }
}

void GlobalNetworkChecker::SetCheckerWithHttpHead(const std::string& targetUrl, uint8_t maxTryCount,
                                                  float tryInterval, float reachableInterval) {
  Replace(std::make_shared<HeadCheckRoutine>(targetUrl, maxTryCount, tryInterval, reachableInterval, GlobalKey,
                                             &GlobalNetworkChecker::NetworkStateChanged));
}

void GlobalNetworkChecker::SetCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval,
                                                       float reachableInterval) {
  Replace(std::make_shared<EngineDefaultCheckRoutine>(maxTryCount, tryInterval, reachableInterval, GlobalKey,
                                                      &GlobalNetworkChecker::NetworkStateChanged));
}

void GlobalNetworkChecker::Replace(CheckRoutinePtr routine) {
  if (S().routine) S().routine->StopUpdateLoop();
  S().routine = std::move(routine);
  S().routine->StartUpdateLoop();
}

void GlobalNetworkChecker::NetworkStateChanged(bool isReachable) {
  S().isReachable = isReachable;
  S().isReceived = true;
  // A subscriber may unsubscribe (or subscribe) from inside its call.
  const auto subscribers = S().subscribers;
  for (const auto& entry : subscribers) entry.second(isReachable);
}

CheckRoutinePtr GlobalNetworkChecker::routine() { return S().routine; }

void GlobalNetworkChecker::ResetForTesting() {
  if (S().routine) S().routine->StopUpdateLoop();
  S() = State();
}

}  // namespace SvcModule::Network
