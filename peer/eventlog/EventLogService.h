#pragma once
// The event-log service: GET "/" with one record as the query ("event=...&logdate=...&
// log_guid=...&..."). Each arrival is decoded and logged in SQLite with the status it was
// answered, then answered: 200 by default, or as the test set it (another status for
// every request, a stall before the answer, a dropped connection). A record the service
// takes (a status below 400) is stored once by its log_guid: a repeat is answered as the
// first was and stored no second time.
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "peer/core/Service.h"

namespace peer {

struct EventLogRecord {
  uint64_t sequence = 0;  // arrival order over the whole peer
  std::string logGuid;
  std::string event;
  std::vector<std::pair<std::string, std::string>> fields;  // decoded, in the order sent
  int status = 0;  // what it was answered; 0 for a dropped or stalled-out connection

  // The decoded value of a field; "(absent)" when the record has none.
  std::string Field(const std::string& key) const;
};

class EventLogService : public Service {
 public:
  EventLogService() : Service("eventlog") {}

  // Every later request is answered with this status (200 again to stop).
  void SetAnswerStatus(int status);
  // Every later request waits this long before its answer (0 to stop).
  void SetStallMs(int ms);
  // The next `count` requests lose their connection without an answer.
  void DropNext(int count);

  // Every arrival, in order.
  std::vector<EventLogRecord> Records();
  // The records stored, one per log_guid, in the order first taken.
  std::vector<EventLogRecord> Kept();
  // How many times the record of that id arrived.
  int64_t Arrivals(const std::string& logGuid);
  int64_t Count();
  void Clear();

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"status": 200, "stallMs": 0}
  void Seed(const nlohmann::json& part) override;

 private:
  std::mutex m_;
  int status_ = 200;
  int stallMs_ = 0;
  int drop_ = 0;
};

}  // namespace peer
