#pragma once
// Sends the queued event-log records in rounds: one GET per record with the record as
// its query, a record deleted once the service took it or after its sixth try, at most
// RequestCountAtOnce records in flight, rounds Interval milliseconds of game time apart
// and only while the trusted clock is valid and the device is online.
//
// Its loop starts with the dispatcher: once the platform context exists it drops every
// record older than three days, then settles the sends an earlier exit cut off (each
// counts as a try), then runs its rounds until disposed. Quitting the app aborts the
// sends in flight; their records are sent again after the next start. Main thread.
#include <cstddef>
#include <memory>
#include <string>

#include "src/analytics/skiff/LogSchema.h"
#include "src/analytics/skiff/RillmarkDatabase.h"
#include "src/analytics/skiff/RillmarkDataBuilder.h"

namespace analytics {

class RillmarkDispatcher {
 public:
  // The try after which a record is deleted whatever its outcome (the sixth send).
  static constexpr int kMaxTryCount = 5;
  static constexpr double kRequestTimeoutSeconds = 3;
  static constexpr int kExpiryDays = 3;

  RillmarkDispatcher(std::string collectionName, std::string url, std::shared_ptr<RillmarkDatabase> database,
                     std::shared_ptr<RillmarkDataBuilder> dataBuilder, int interval, int requestCount);
  ~RillmarkDispatcher();
  RillmarkDispatcher(const RillmarkDispatcher&) = delete;
  RillmarkDispatcher& operator=(const RillmarkDispatcher&) = delete;

  int Interval() const;
  void SetInterval(int milliseconds);
  int RequestCountAtOnce() const;
  void SetRequestCountAtOnce(int count);

  // Sends the stored record now, without waiting; the outcome settles it as a round's
  // send would (taken: deleted; else one try more).
  void SendLogImmediately(const LogSchema& log);
  // Ends the loop and every wait, and stops hearing the app's quit.
  void Dispose();

  // Records being sent now.
  size_t InFlightCount() const;
  // The loop has not ended.
  bool IsRunning() const;

  // What the loop and the sends share; they outlive the dispatcher until they end.
  struct State;

 private:
  std::shared_ptr<State> s_;
};

}  // namespace analytics
