#include "src/network/checker/HeadCheckRoutine.h"

#include "src/network/web/WebRequestHelper.h"

namespace SvcModule::Network {

engine::Task<bool> HeadCheckRoutine::Check(engine::CancellationToken token) {
  engine::Task<WebReply<ResponseHeaders>> head = WebRequestHelper::Head(url_, CheckTimeout, token);
  const WebReply<ResponseHeaders> reply = co_await head;
  co_return !reply.error.isNetworkError();
}

}  // namespace SvcModule::Network
