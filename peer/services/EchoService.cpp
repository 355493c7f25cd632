#include "peer/services/EchoService.h"

#include "peer/core/Routes.h"

namespace peer {

void EchoService::Script(EchoAnswer answer) {
  std::lock_guard l(m_);
  script_.push_back(std::move(answer));
}

void EchoService::SetDefault(EchoAnswer answer) {
  std::lock_guard l(m_);
  default_ = std::move(answer);
}

EchoAnswer EchoService::Next() {
  std::lock_guard l(m_);
  if (script_.empty()) return default_;
  EchoAnswer next = std::move(script_.front());
  script_.pop_front();
  return next;
}

void EchoService::AddRoutes(Routes& routes) {
  routes.Any(std::string(kPath) + "(/.*)?", [this](Call& call) {
    EchoAnswer answer = Next();
    if (answer.silence) {
      call.Silence();
      return;
    }
    if (!call.Delay(answer.delayMs)) return;
    for (const auto& [name, value] : answer.headers) call.response.set_header(name, value);
    const std::string body = answer.body.value_or(call.request.body);
    if (answer.dripChunks > 0) call.Drip(answer.status, body, answer.dripChunks, answer.dripIntervalMs, answer.contentType);
    else call.Text(answer.status, body, answer.contentType);
  });
}

}  // namespace peer
