#include "sdk/crashreport/CrashReporterSdk.h"

namespace sdk::crashreport {

CrashReporterSdk::CrashReporterSdk() : StandIn("CrashReporterSdk", Delivery::Inline) {}

CrashReporterSdk::~CrashReporterSdk() { StopReports(); }

CrashReporterSdk& CrashReporterSdk::Shared() {
  // Never destroyed: the terminate handler may report while the process ends.
  static CrashReporterSdk* sdk = new CrashReporterSdk();
  return *sdk;
}

void CrashReporterSdk::SetUserId(const std::string& userId) {
  Enter("SetUserId", {userId});
  {
    std::lock_guard l(m_);
    userId_ = userId;
  }
  records_.Append("user_id \"" + userId + "\"");
}

void CrashReporterSdk::SetCustomKey(const std::string& key, const std::string& value) {
  Enter("SetCustomKey", {key, value});
  {
    std::lock_guard l(m_);
    keys_[key] = value;
  }
  records_.Append("key " + key + "=\"" + value + "\"");
}

void CrashReporterSdk::Log(const std::string& message) {
  Enter("Log", {message});
  {
    std::lock_guard l(m_);
    lines_.push_back(message);
    lineBytes_ += message.size();
    size_t drop = 0;
    while (lineBytes_ > kLogLimitBytes && drop + 1 < lines_.size()) lineBytes_ -= lines_[drop++].size();
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  records_.Append("log " + message);
}

void CrashReporterSdk::LogException(const ExceptionReport& report) {
  Enter("LogException", {report.type, report.message});
  {
    std::lock_guard l(m_);
    reports_.push_back(report);
  }
  records_.Append("non_fatal " + report.type + ": " + report.message);
}

std::string CrashReporterSdk::userId() const {
  std::lock_guard l(m_);
  return userId_;
}

std::map<std::string, std::string> CrashReporterSdk::customKeys() const {
  std::lock_guard l(m_);
  return keys_;
}

std::vector<std::string> CrashReporterSdk::logLines() const {
  std::lock_guard l(m_);
  return lines_;
}

std::vector<ExceptionReport> CrashReporterSdk::reportsMade() const {
  std::lock_guard l(m_);
  return reports_;
}

void CrashReporterSdk::Reset() {
  ResetHarness();
  records_.Reset();
  std::lock_guard l(m_);
  userId_.clear();
  keys_.clear();
  lines_.clear();
  lineBytes_ = 0;
  reports_.clear();
}

}  // namespace sdk::crashreport
