#include "src/network/time/BaseTimeGetter.h"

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

}  // namespace SvcModule::TimeUtility
