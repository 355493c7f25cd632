#pragma once
// The shared part of the time sources: the cancellation of the request now running.
// A source may be destroyed while one of its fetches is suspended, so a fetch touches the
// source only before its first wait.
#include <optional>

#include "engine/task/Cancellation.h"
#include "src/network/time/ITimeGetter.h"

namespace SvcModule::TimeUtility {

class BaseTimeGetter : public ITimeGetter {
 public:
  ~BaseTimeGetter() override;
  // Cancels a running request; its fetch then ends with engine::OperationCanceledException.
  virtual void Dispose();
  bool isDisposed() const { return isDisposed_; }

 protected:
  // Cancels the request of the previous call, if any, and forgets its source.
  void InvokeCancelTokenSource();
  // A new source for the call now starting; its token.
  engine::CancellationToken NewCancelToken();

 private:
  std::optional<engine::CancellationTokenSource> cancelTokenSrc_;
  bool isDisposed_ = false;
};

}  // namespace SvcModule::TimeUtility
