#pragma once
// The event-log queue on disk: one SQLite file, one table per collection of LogSchema
// rows, indexed by time, state and try count. Every write is one statement, so one
// transaction: a process killed at any moment leaves the file with each write either
// whole or absent. The journal is write-ahead and synced at checkpoints, which keeps a
// queued event well under a millisecond; what a killed process committed stays, only
// a machine that loses power may lose its latest writes.
//
// A file that is not a database (or is damaged past reading) is logged, set aside as
// "<name>.corrupt" and replaced by an empty queue, so the game keeps logging.
// Main thread only.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "src/analytics/skiff/LogSchema.h"

struct sqlite3;
struct sqlite3_stmt;

namespace analytics {

class RillmarkDatabase {
 public:
  // ":memory:" keeps the queue in memory only.
  explicit RillmarkDatabase(std::string path);
  ~RillmarkDatabase();
  RillmarkDatabase(const RillmarkDatabase&) = delete;
  RillmarkDatabase& operator=(const RillmarkDatabase&) = delete;

  const std::string& path() const { return path_; }
  bool IsOpen() const { return db_ != nullptr; }
  void Close();

  // Makes the collection's table and indexes when missing. A name outside
  // [A-Za-z0-9_] is refused (false), since it becomes part of the statements.
  bool EnsureCollection(const std::string& collection);
  bool HasCollection(const std::string& collection) const;

  bool Insert(const std::string& collection, const LogSchema& log);
  bool Update(const std::string& collection, const std::string& id, LogState state, int32_t tryCount);
  bool Delete(const std::string& collection, const std::string& id);
  // Deletes every record made before `utc`; the number deleted (0 on failure).
  int DeleteOlderThan(const std::string& collection, const foundation::DateTime& utc);
  // Records left SENDING by an exit that cut their send off, other than `inFlight`, go
  // back to PENDING with no try spent: the service never answered them. The number made
  // waiting again.
  int MakeStateFresh(const std::string& collection, const std::set<std::string>& inFlight);
  // Up to `limit` records that are not SENDING and not in `skip`, in no set order.
  std::vector<LogSchema> FindWaiting(const std::string& collection, int limit, const std::set<std::string>& skip);
  std::optional<LogSchema> Find(const std::string& collection, const std::string& id);
  int64_t Count(const std::string& collection);
  std::vector<LogSchema> All(const std::string& collection);

 private:
  bool Open();
  bool Exec(const std::string& sql);
  sqlite3_stmt* Prepare(const std::string& sql);
  bool Fail(const char* what);
  static bool ValidName(const std::string& name);
  std::vector<LogSchema> Select(const std::string& sql, const std::vector<std::string>& texts, int limit);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::set<std::string> collections_;
  // The insert of the hot path, prepared once per collection.
  std::string insertCollection_;
  sqlite3_stmt* insert_ = nullptr;
};

}  // namespace analytics
