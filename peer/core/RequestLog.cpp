#include "peer/core/RequestLog.h"

namespace peer {

void RequestLog::Add(PeerRequest request) {
  std::lock_guard l(m_);
  requests_.push_back(std::move(request));
}

std::vector<PeerRequest> RequestLog::All() const {
  std::lock_guard l(m_);
  return requests_;
}

size_t RequestLog::Count() const {
  std::lock_guard l(m_);
  return requests_.size();
}

std::optional<PeerRequest> RequestLog::Last() const {
  std::lock_guard l(m_);
  if (requests_.empty()) return std::nullopt;
  return requests_.back();
}

void RequestLog::Clear() {
  std::lock_guard l(m_);
  requests_.clear();
}

}  // namespace peer
