#include "src/network/checker/NetworkChecker.h"

#include <algorithm>
#include <memory>

#include "src/network/checker/EngineDefaultCheckRoutine.h"
#include "src/network/checker/HeadCheckRoutine.h"
#include "src/network/checker/PingCheckRoutine.h"

namespace SvcModule::Network {
namespace {

struct State {
  int32_t nextKey = 0;
  std::vector<CheckRoutinePtr> routineList;  // in registration order
};

State& S() {
  static State state;
  return state;
}

}  // namespace

int32_t NetworkChecker::NextKey() { return ++S().nextKey; }

int32_t NetworkChecker::Register(CheckRoutinePtr routine) {
  S().routineList.push_back(routine);
  routine->StartUpdateLoop();
  return routine->key();
}

int32_t NetworkChecker::AddCheckerWithPing(const std::string& targetDomain, uint8_t maxTryCount, float tryInterval,
                                           float reachableInterval, CheckRoutine::Callback callback) {
  return Register(std::make_shared<PingCheckRoutine>(targetDomain, maxTryCount, tryInterval, reachableInterval,
                                                     NextKey(), std::move(callback)));
}

int32_t NetworkChecker::AddCheckerWithHttpHead(const std::string& targetUrl, uint8_t maxTryCount, float tryInterval,
                                               float reachableInterval, CheckRoutine::Callback callback) {
  return Register(std::make_shared<HeadCheckRoutine>(targetUrl, maxTryCount, tryInterval, reachableInterval,
                                                     NextKey(), std::move(callback)));
}

int32_t NetworkChecker::AddCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval,
                                                    CheckRoutine::Callback callback) {
  return Register(std::make_shared<EngineDefaultCheckRoutine>(maxTryCount, tryInterval, reachableInterval, NextKey(),
                                                              std::move(callback)));
}

void NetworkChecker::RemoveChecker(int32_t key) {
  auto& list = S().routineList;
  auto it = std::find_if(list.begin(), list.end(), [key](const CheckRoutinePtr& r) { return r->key() == key; });
  if (it == list.end()) return;
  CheckRoutinePtr routine = *it;
  list.erase(it);
  routine->StopUpdateLoop();
}

const std::vector<CheckRoutinePtr>& NetworkChecker::routines() { return S().routineList; }

void NetworkChecker::ResetForTesting() {
  auto routines = std::move(S().routineList);
  S() = State();
  for (auto& r : routines) r->StopUpdateLoop();
}

}  // namespace SvcModule::Network
