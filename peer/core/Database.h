#pragma once
// The peer's SQLite state: one connection, shared by the server threads under a lock.
// ":memory:" for tests, a file for the program. Values are always bound, never spliced
// into the SQL text.
#include <cstdint>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace peer {

class Database {
 public:
  using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
  using Row = std::vector<Value>;

  explicit Database(const std::string& path = ":memory:");
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement (or, without parameters, a script of several). Throws
  // std::runtime_error with SQLite's message on failure.
  void Exec(const std::string& sql, const std::vector<Value>& params = {});
  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params = {});

  static int64_t Int(const Value& v);
  static std::string Text(const Value& v);
  static bool IsNull(const Value& v) { return std::holds_alternative<std::nullptr_t>(v); }

 private:
  std::vector<Row> Run(const std::string& sql, const std::vector<Value>& params);

  std::mutex m_;
  sqlite3* db_ = nullptr;
};

}  // namespace peer
