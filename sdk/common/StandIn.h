#pragma once
// The test side every stand-in shares: the log of calls made on it, the dispatcher its
// reports go through, and calls told to fail. A stand-in derives from it, records each
// of its calls with Enter() and sends each callback or event through Report().
//
// A stand-in's reports capture what they deliver by value, never the stand-in's own
// members by reference; a derived stand-in calls StopReports() first in its destructor
// so that no report outlives the members it reads.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/common/CallLog.h"
#include "sdk/common/Dispatcher.h"
#include "sdk/common/SdkError.h"

namespace sdk {

class StandIn {
 public:
  StandIn(std::string name, Delivery defaultDelivery);
  virtual ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  const std::string& name() const { return name_; }
  CallLog& calls() { return calls_; }
  const CallLog& calls() const { return calls_; }
  Dispatcher& reports() { return reports_; }

  // The next `times` calls named `call` throw SdkError instead of doing anything
  // (they are still recorded). An empty message gives "<stand-in>.<call> failed".
  void FailNext(const std::string& call, int times = 1, std::string message = {});
  void ClearFailures();

 protected:
  // Records the call; throws SdkError when a failure is armed for it.
  void Enter(const std::string& call, std::vector<std::string> args = {});
  void Report(Dispatcher::Report report) { reports_.Deliver(std::move(report)); }
  // Waits for reports on their way, then forgets calls, failures and held reports and
  // brings the first delivery back. For a derived stand-in's Reset().
  void ResetHarness();
  void StopReports() { reports_.Shutdown(); }

 private:
  struct Armed {
    int times = 0;
    std::string message;
  };
  const std::string name_;
  const Delivery defaultDelivery_;
  CallLog calls_;
  std::mutex failuresM_;
  std::map<std::string, Armed> failures_;
  Dispatcher reports_;
};

// Text forms for call arguments.
std::string ArgText(bool value);
std::string ArgText(int value);
std::string ArgText(const std::vector<std::string>& list);           // "[a, b]"
std::string ArgText(const std::map<std::string, std::string>& map);  // "{k=v, k2=v2}"
std::string ArgText(const char*) = delete;  // a text is its own argument; this would read as a bool

}  // namespace sdk
