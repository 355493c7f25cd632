#pragma once
// The solver-log server: GET "/log.xlg" with one play's result as the query
// ("AppId=...&RunGroup=...&LevelIndex=...&v1=..."). Every query that arrives is decoded
// and kept in SQLite, its keys in the order sent, then answered "ok".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "peer/core/Service.h"

namespace peer {

struct SolverLogRecord {
  uint64_t sequence = 0;  // arrival order over the whole peer
  std::vector<std::pair<std::string, std::string>> fields;  // decoded, in the order sent

  // The decoded value of a key; "(absent)" when the record has none.
  std::string Field(const std::string& key) const;
  std::vector<std::string> Keys() const;
};

class SolverLogService : public Service {
 public:
  static constexpr const char* kPath = "/log.xlg";

  SolverLogService() : Service("solverlog") {}

  std::vector<SolverLogRecord> Records();
  int64_t Count();

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
};

}  // namespace peer
