#include "src/network/time/BaseTimeGetter.h"

#include <utility>

#include "src/network/web/WebRequestHelper.h"

namespace SvcModule::TimeUtility {

BaseTimeGetter::~BaseTimeGetter() { InvokeCancelTokenSource(); }

void BaseTimeGetter::Dispose() {
  isDisposed_ = true;
  InvokeCancelTokenSource();
}

void BaseTimeGetter::InvokeCancelTokenSource() {
  if (!cancelTokenSrc_) return;
  auto source = std::move(*cancelTokenSrc_);
  cancelTokenSrc_.reset();
  source.Cancel();
}

engine::CancellationToken BaseTimeGetter::NewCancelToken() {
  cancelTokenSrc_.emplace();
  return cancelTokenSrc_->Token();
}

engine::Task<TimeResult> BaseTimeGetter::FetchTime(std::string url, float timeout,
                                                   std::function<TimeResult(const std::string&)> parse) {
  InvokeCancelTokenSource();
  const engine::CancellationToken token = NewCancelToken();
  engine::Task<Network::WebReply<std::string>> get = Network::WebRequestHelper::Get(url, timeout, token);
  const Network::WebReply<std::string> reply = co_await get;
  if (reply.error.isNetworkError() || !reply.body) co_return TimeResult{};
  co_return parse(*reply.body);
}

}  // namespace SvcModule::TimeUtility
