#include "src/network/checker/PingCheckRoutine.h"

#include "src/network/web/WebRequestHelper.h"

namespace SvcModule::Network {

engine::Task<bool> PingCheckRoutine::Check(engine::CancellationToken token) {
  engine::Task<int> ping = WebRequestHelper::CheckPing(hostName_, CheckTimeout, token);
  const int time = co_await ping;
  co_return time != -1;
}

}  // namespace SvcModule::Network
