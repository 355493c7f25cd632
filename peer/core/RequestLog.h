#pragma once
// The requests one service saw, in arrival order: the most recent kCapacity of them, each
// body (as it came and as inflated) cut to its first kBodyPrefix bytes, so that a peer
// that serves for hours, or a client that sends a flood, keeps only a bounded log. The
// handlers see every request whole; only the log is cut. Any thread.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "peer/core/PeerRequest.h"

namespace peer {

class RequestLog {
 public:
  static constexpr size_t kCapacity = 256;
  static constexpr size_t kBodyPrefix = 16 * 1024;

  void Add(PeerRequest request);
  // The kept ones, oldest first.
  std::vector<PeerRequest> All() const;
  // Every request since the last Clear, the ones no longer kept included.
  size_t Count() const;
  std::optional<PeerRequest> Last() const;
  void Clear();

 private:
  mutable std::mutex m_;
  std::deque<PeerRequest> requests_;
  size_t count_ = 0;
};

}  // namespace peer
