#pragma once
// The requests one service saw, in arrival order. Any thread.
#include <mutex>
#include <optional>
#include <vector>

#include "peer/core/PeerRequest.h"

namespace peer {

class RequestLog {
 public:
  void Add(PeerRequest request);
  std::vector<PeerRequest> All() const;
  size_t Count() const;
  std::optional<PeerRequest> Last() const;
  void Clear();

 private:
  mutable std::mutex m_;
  std::vector<PeerRequest> requests_;
};

}  // namespace peer
