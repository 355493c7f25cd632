/*
 * Stores the query of each logging request as one row and reads the rows back as records. The
 * fields are kept as a JSON array of pairs rather than an object, so a=1&b=2 becomes
 * [["a","1"],["b","2"]] and the order survives. Records and Count query the table anew on each
 * call, so they see what the route has inserted so far.
 */
#include "peer/solverlog/SolverLogService.h"

#include "engine/web/Uri.h"
#include "peer/core/Database.h"
#include "peer/core/Routes.h"

namespace peer {

// The first match wins if a key is repeated. A key sent with an empty value gives an empty string,
// which differs from the text for a missing key.
std::string SolverLogRecord::Field(const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return "(absent)";
}

std::vector<std::string> SolverLogRecord::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : fields) keys.push_back(k);
  return keys;
}

void SolverLogService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS solverlog_records (id INTEGER PRIMARY KEY AUTOINCREMENT, sequence INTEGER NOT NULL,"
      " fields TEXT NOT NULL);");
}

void SolverLogService::AddRoutes(Routes& routes) {
  routes.Get(kPath, [this](Call& call) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    for (auto& [k, v] : engine::web::ParseQuery(call.request.query)) fields.push_back(nlohmann::ordered_json::array({k, v}));
    // Refused before the insert, so a request without fields leaves no row.
    if (fields.empty()) {
      call.Text(400, "no result");
      return;
    }
    database().Exec("INSERT INTO solverlog_records (sequence, fields) VALUES (?, ?)",
                    {static_cast<int64_t>(call.request.sequence), fields.dump()});
    call.Text(200, "ok");
  });
}

std::vector<SolverLogRecord> SolverLogService::Records() {
  std::vector<SolverLogRecord> out;
  for (auto& row : database().Query("SELECT sequence, fields FROM solverlog_records ORDER BY id")) {
    SolverLogRecord r;
    r.sequence = static_cast<uint64_t>(Database::Int(row[0]));
    for (const auto& pair : nlohmann::json::parse(Database::Text(row[1])))
      r.fields.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    out.push_back(std::move(r));
  }
  return out;
}

int64_t SolverLogService::Count() {
  // count(*) without grouping gives one row even for an empty table, so [0][0] exists.
  return Database::Int(database().Query("SELECT count(*) FROM solverlog_records")[0][0]);
}

}  // namespace peer
