#pragma once
// Stand-in for the crash reporter SDK: the user id and custom keys that tag every report,
// the log lines kept with the next report, and non-fatal reports of exceptions.
//
// Desktop behaviour: everything is kept in memory for reading back and appended to
// "sdk/crashreport.log" in the user's data folder (records()); nothing is uploaded. A
// real reporter keeps only the latest 64 KB of log lines; so does this one. Every call
// is thread-safe, as a crash can surface on any thread.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/common/RecordFile.h"
#include "sdk/common/StandIn.h"

namespace sdk::crashreport {

// One non-fatal report as the SDK received it.
struct ExceptionReport {
  std::string type;     // the error's type name
  std::string message;
  std::string stackTrace;
};

class CrashReporterSdk : public StandIn {
 public:
  static constexpr size_t kLogLimitBytes = 64 * 1024;

  CrashReporterSdk();
  ~CrashReporterSdk() override;
  static CrashReporterSdk& Shared();

  void SetUserId(const std::string& userId);
  void SetCustomKey(const std::string& key, const std::string& value);
  void Log(const std::string& message);
  void LogException(const ExceptionReport& report);

  // --- Test hooks ---
  std::string userId() const;
  std::map<std::string, std::string> customKeys() const;
  std::vector<std::string> logLines() const;
  std::vector<ExceptionReport> reportsMade() const;
  RecordFile& records() { return records_; }
  // No user id, keys, lines or reports; no calls or failures; the file back in the data folder.
  void Reset();

 private:
  mutable std::mutex m_;
  std::string userId_;
  std::map<std::string, std::string> keys_;
  std::vector<std::string> lines_;
  size_t lineBytes_ = 0;
  std::vector<ExceptionReport> reports_;
  RecordFile records_{"crashreport.log"};
};

}  // namespace sdk::crashreport
