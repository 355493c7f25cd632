#include "peer/core/RequestLog.h"

namespace peer {
namespace {
void Cut(std::string& body) {
  if (body.size() <= RequestLog::kBodyPrefix) return;
  body.resize(RequestLog::kBodyPrefix);
  body.shrink_to_fit();
}
}  // namespace

void RequestLog::Add(PeerRequest request) {
  Cut(request.rawBody);
  Cut(request.body);
  std::lock_guard l(m_);
  if (requests_.size() == kCapacity) requests_.pop_front();
  requests_.push_back(std::move(request));
  ++count_;
}

std::vector<PeerRequest> RequestLog::All() const {
  std::lock_guard l(m_);
  return {requests_.begin(), requests_.end()};
}

size_t RequestLog::Count() const {
  std::lock_guard l(m_);
  return count_;
}

std::optional<PeerRequest> RequestLog::Last() const {
  std::lock_guard l(m_);
  if (requests_.empty()) return std::nullopt;
  return requests_.back();
}

void RequestLog::Clear() {
  std::lock_guard l(m_);
  requests_.clear();
  count_ = 0;
}

}  // namespace peer
