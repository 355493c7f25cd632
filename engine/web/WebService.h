#pragma once
// The App's HTTP engine: one libcurl multi handle for every request of that App. It is
// pumped once a frame, first thing in the frame, while a request is in flight, and not
// at all while none is, so an idle web costs a frame nothing. Main thread only.
#include <curl/curl.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"

namespace engine::web {

namespace detail {
struct Transfer;
}

class WebService : public AppService {
 public:
  static constexpr int kHookOrder = -1000;  // before input: the frame sees fresh requests

  explicit WebService(App& app);
  ~WebService() override;  // requests still running end as connection errors

  // Moves every running transfer along and finishes the ones that ended.
  void Pump();
  size_t inFlight() const { return running_.size(); }

  // Used by Request.
  bool Start(const std::shared_ptr<detail::Transfer>& transfer);
  // Takes a running transfer off the multi handle and frees its handle: an unfinished
  // transfer's connection is closed. Nothing is reported.
  void Release(detail::Transfer& transfer);

 private:
  void Complete(detail::Transfer& transfer, CURLcode code);
  void UpdateHook();

  App& app_;
  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<detail::Transfer>> running_;
  int hook_ = 0;
};

}  // namespace engine::web
