#include "peer/core/ServiceControls.h"

namespace peer {

void ServiceControls::FailNext(int count, int status, std::string body) {
  std::lock_guard l(m_);
  fail_ = count;
  failStatus_ = status;
  failBody_ = std::move(body);
}

void ServiceControls::HangNext(int count) {
  std::lock_guard l(m_);
  hang_ = count;
}

void ServiceControls::GarbleNext(int count) {
  std::lock_guard l(m_);
  garble_ = count;
}

void ServiceControls::Reset() {
  std::lock_guard l(m_);
  fail_ = hang_ = garble_ = 0;
}

ServiceControls::Fault ServiceControls::Take(int& status, std::string& body) {
  std::lock_guard l(m_);
  if (hang_ > 0) {
    --hang_;
    return Fault::Hang;
  }
  if (fail_ > 0) {
    --fail_;
    status = failStatus_;
    body = failBody_;
    return Fault::Fail;
  }
  if (garble_ > 0) {
    --garble_;
    return Fault::Garble;
  }
  return Fault::None;
}

std::string Garble(std::string body) {
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ (0xA5 + i % 7) ^ 0x80);
  return body;
}

}  // namespace peer
