#include "src/network/checker/EngineDefaultCheckRoutine.h"

#include "engine/app/Application.h"

namespace SvcModule::Network {

engine::Task<bool> EngineDefaultCheckRoutine::Check(engine::CancellationToken) {
  return engine::FromResult(engine::Application::internetReachability() != engine::NetworkReachability::NotReachable);
}

}  // namespace SvcModule::Network
