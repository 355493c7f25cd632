#pragma once
// Sends the queued event-log records in rounds: one GET per record with the record as
// its query, a record deleted once the service took it or after the service refused it
// (a 4xx) a sixth time, at most RequestCountAtOnce records in flight, rounds Interval
// milliseconds of game time apart and only while the trusted clock is valid and the
// device is online. No answer, a time-out or a 5xx spends no try: the record waits for
// the service. After a round with a failed send the next rounds come later and later
// (doubling, up to a minute), and at Interval again after the first success.
//
// Its loop starts with the dispatcher: once the platform context exists it drops every
// record older than three days, then makes the sends an earlier exit cut off waiting
// again with no try spent, then runs its rounds until disposed. Quitting the app gives
// the sends in flight a short while to be answered (a record taken is deleted), then
// aborts the rest; their records are sent again after the next start. Main thread.
#include <cstddef>
#include <memory>
#include <string>

#include "src/analytics/skiff/LogSchema.h"
#include "src/analytics/skiff/RillmarkDatabase.h"
#include "src/analytics/skiff/RillmarkDataBuilder.h"

namespace analytics {

// What an answer means for the record sent: taken (1-399), refused by the service
// (4xx), or no verdict on the record at all (no answer, a time-out, a 5xx).
enum class SendOutcome { Taken, Refused, Unanswered };

class RillmarkDispatcher {
 public:
  // Refusals after which the next one deletes the record (the sixth).
  static constexpr int kMaxTryCount = 5;
  static constexpr double kRequestTimeoutSeconds = 3;
  static constexpr int kExpiryDays = 3;
  // The waits between rounds while the service fails: from twice the interval (or twice
  // this, when the interval is shorter), doubling, up to the longest.
  static constexpr int kMinBackOffMs = 1000;
  static constexpr int kMaxRoundWaitMs = 60000;
  // How long a quit waits for the answers of the sends in flight.
  static constexpr double kQuitWaitSeconds = 0.5;

  static SendOutcome OutcomeOf(long responseCode);
  // Milliseconds before the next round after `failedRounds` failed rounds in a row.
  static int RoundWait(int interval, int failedRounds);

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
  // send would.
  void SendLogImmediately(const LogSchema& log);
  // Ends the loop and every wait, and stops hearing the app's quit.
  void Dispose();

  // Records being sent now.
  size_t InFlightCount() const;
  // Rounds in a row with a failed send and no success since.
  int FailedRounds() const;
  void SetRequestTimeoutForTesting(double seconds);
  // The loop has not ended.
  bool IsRunning() const;

  // What the loop and the sends share; they outlive the dispatcher until they end.
  struct State;

 private:
  std::shared_ptr<State> s_;
};

}  // namespace analytics
