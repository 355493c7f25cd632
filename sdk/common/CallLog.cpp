#include "sdk/common/CallLog.h"

namespace sdk {

void CallLog::Record(std::string name, std::vector<std::string> args) {
  std::lock_guard l(m_);
  calls_.push_back({std::move(name), std::move(args)});
}

std::vector<Call> CallLog::All() const {
  std::lock_guard l(m_);
  return calls_;
}

std::vector<std::string> CallLog::Names() const {
  std::lock_guard l(m_);
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const auto& c : calls_) names.push_back(c.name);
  return names;
}

size_t CallLog::Count(const std::string& name) const {
  std::lock_guard l(m_);
  size_t n = 0;
  for (const auto& c : calls_) n += c.name == name;
  return n;
}

std::optional<Call> CallLog::Last(const std::string& name) const {
  std::lock_guard l(m_);
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->name == name) return *it;
  return std::nullopt;
}

void CallLog::Clear() {
  std::lock_guard l(m_);
  calls_.clear();
}

}  // namespace sdk
