#pragma once
// The shared part of the time sources: the cancellation of the request now running, and
// the fetch of the sources that read their time from the body of one GET. A source may be
// destroyed while one of its fetches is suspended, so a fetch touches the source only
// before its first wait.
#include <functional>
#include <optional>
#include <string>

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
  // The time `parse` reads from the body of a GET of `url` (allowed `timeout` seconds)
  // made under a new cancel token, the previous call's request canceled first; the failed
  // result on a network error or without a body. Any answer with a body counts, error
  // statuses included. What `parse` throws ends the fetch.
  engine::Task<TimeResult> FetchTime(std::string url, float timeout, std::function<TimeResult(const std::string&)> parse);

 private:
  std::optional<engine::CancellationTokenSource> cancelTokenSrc_;
  bool isDisposed_ = false;
};

}  // namespace SvcModule::TimeUtility
