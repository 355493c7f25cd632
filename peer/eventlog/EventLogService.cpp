#include "peer/eventlog/EventLogService.h"

#include "engine/web/Uri.h"
#include "peer/core/Database.h"
#include "peer/core/HttpServer.h"
#include "peer/core/Routes.h"

namespace peer {

std::string EventLogRecord::Field(const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return "(absent)";
}

void EventLogService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS eventlog_records (id INTEGER PRIMARY KEY AUTOINCREMENT, sequence INTEGER NOT NULL,"
      " log_guid TEXT NOT NULL, event TEXT NOT NULL, fields TEXT NOT NULL, status INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS eventlog_records_guid ON eventlog_records (log_guid);"
      "CREATE TABLE IF NOT EXISTS eventlog_kept (log_guid TEXT PRIMARY KEY, sequence INTEGER NOT NULL,"
      " event TEXT NOT NULL, fields TEXT NOT NULL);");
}

void EventLogService::SetAnswerStatus(int status) {
  std::lock_guard l(m_);
  status_ = status;
}

void EventLogService::SetStallMs(int ms) {
  std::lock_guard l(m_);
  stallMs_ = ms;
}

void EventLogService::DropNext(int count) {
  std::lock_guard l(m_);
  drop_ = count;
}

void EventLogService::AddRoutes(Routes& routes) {
  routes.Get("/", [this](Call& call) {
    int status, stall;
    bool drop;
    {
      std::lock_guard l(m_);
      status = status_;
      stall = stallMs_;
      drop = drop_ > 0;
      if (drop) --drop_;
    }
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    std::string guid, event;
    for (auto& [k, v] : engine::web::ParseQuery(call.request.query)) {
      if (k == "log_guid") guid = v;
      if (k == "event") event = v;
      fields.push_back(nlohmann::ordered_json::array({k, v}));
    }
    const int kept = drop || stall > 0 ? 0 : status;
    const int64_t row = Database::Int(
        database()
            .Query("INSERT INTO eventlog_records (sequence, log_guid, event, fields, status) VALUES (?, ?, ?, ?, ?) RETURNING id",
                   {static_cast<int64_t>(call.request.sequence), guid, event, fields.dump(), static_cast<int64_t>(kept)})[0][0]);
    // The record is kept once however often it comes: a client that lost the answer sends
    // it again, and the repeat is answered as the first was.
    if (!guid.empty() && status < 400)
      database().Exec("INSERT OR IGNORE INTO eventlog_kept (log_guid, sequence, event, fields) VALUES (?, ?, ?, ?)",
                      {guid, static_cast<int64_t>(call.request.sequence), event, fields.dump()});
    if (drop) {
      if (Connection* connection = Connection::Current()) connection->Drop();
      return;
    }
    if (stall > 0) {
      if (!call.Delay(stall)) return;  // the client gave up meanwhile
      database().Exec("UPDATE eventlog_records SET status = ? WHERE id = ?", {static_cast<int64_t>(status), row});
    }
    if (fields.empty()) {
      call.Text(400, "no record");
      return;
    }
    call.Text(status, status < 400 ? "ok" : "failure");
  });
}

void EventLogService::Seed(const nlohmann::json& part) {
  SetAnswerStatus(part.value("status", 200));
  SetStallMs(part.value("stallMs", 0));
}

namespace {

std::vector<EventLogRecord> ReadRecords(Database& db, const std::string& sql) {
  std::vector<EventLogRecord> out;
  for (auto& row : db.Query(sql)) {
    EventLogRecord r;
    r.sequence = static_cast<uint64_t>(Database::Int(row[0]));
    r.logGuid = Database::Text(row[1]);
    r.event = Database::Text(row[2]);
    for (const auto& pair : nlohmann::json::parse(Database::Text(row[3])))
      r.fields.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    r.status = static_cast<int>(Database::Int(row[4]));
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

std::vector<EventLogRecord> EventLogService::Records() {
  return ReadRecords(database(), "SELECT sequence, log_guid, event, fields, status FROM eventlog_records ORDER BY id");
}

std::vector<EventLogRecord> EventLogService::Kept() {
  return ReadRecords(database(), "SELECT sequence, log_guid, event, fields, 200 FROM eventlog_kept ORDER BY sequence");
}

int64_t EventLogService::Arrivals(const std::string& logGuid) {
  return Database::Int(database().Query("SELECT count(*) FROM eventlog_records WHERE log_guid = ?", {logGuid})[0][0]);
}

int64_t EventLogService::Count() {
  return Database::Int(database().Query("SELECT count(*) FROM eventlog_records")[0][0]);
}

void EventLogService::Clear() {
  database().Exec("DELETE FROM eventlog_records");
  database().Exec("DELETE FROM eventlog_kept");
}

}  // namespace peer
