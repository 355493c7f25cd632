#include "src/analytics/skiff/RillmarkDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;
using foundation::DateTimeKind;
using foundation::Json;

constexpr const char* kColumns = "LogSchemaId, TimeStamp, EventName, Log, State, TryCount";

// Appends `text` as a JSON string. The record's texts are escaped for a URL already, so
// this is mostly a copy; the rare text outside ASCII goes through the JSON library,
// which also refuses broken UTF-8.
bool AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) return false;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
  return true;
}

// The record as a JSON array of [key, value] pairs, in order.
std::string LogText(const StringDict& log) {
  std::string out;
  size_t size = 2;
  for (const auto& [k, v] : log) size += k.size() + v.size() + 8;
  out.reserve(size);
  out += '[';
  bool ascii = true;
  for (const auto& [k, v] : log) {
    if (out.size() > 1) out += ',';
    out += '[';
    ascii = AppendJsonString(out, k);
    out += ',';
    ascii = ascii && AppendJsonString(out, v);
    if (!ascii) break;
    out += ']';
  }
  if (ascii) return out += ']';
  Json pairs = Json::array();
  for (const auto& [k, v] : log) pairs.push_back(Json::array({k, v}));
  return pairs.dump();
}

StringDict LogFrom(const std::string& text) {
  StringDict log;
  Json pairs = Json::parse(text, nullptr, false);
  if (!pairs.is_array()) return log;
  for (const auto& p : pairs)
    if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string())
      log.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
  return log;
}

std::string ColumnText(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

LogSchema Row(sqlite3_stmt* st) {
  LogSchema log;
  log.LogSchemaId = ColumnText(st, 0);
  log.TimeStamp = DateTime::FromTicks(sqlite3_column_int64(st, 1), DateTimeKind::Utc);
  log.EventName = ColumnText(st, 2);
  log.Log = LogFrom(ColumnText(st, 3));
  log.State = static_cast<LogState>(sqlite3_column_int(st, 4));
  log.TryCount = sqlite3_column_int(st, 5);
  return log;
}

void BindText(sqlite3_stmt* st, int i, const std::string& text, sqlite3_destructor_type keep = SQLITE_TRANSIENT) {
  sqlite3_bind_text(st, i, text.data(), static_cast<int>(text.size()), keep);
}

struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};

}  // namespace

RillmarkDatabase::RillmarkDatabase(std::string path) : path_(std::move(path)) {
  if (Open()) return;
  if (path_ == ":memory:") return;
  // Unreadable as a database: keep the bytes for a look later, start an empty queue.
  std::error_code ec;
  const std::string aside = path_ + ".corrupt";
  std::filesystem::remove(aside, ec);
  std::filesystem::rename(path_, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
  Debugger::Error("AnalyticsSkiffSender.Database:: the queue file could not be read and was set aside as " + aside);
  Open();
}

RillmarkDatabase::~RillmarkDatabase() { Close(); }

bool RillmarkDatabase::Open() {
  if (path_ != ":memory:") {
    std::error_code ec;
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    Fail("open");
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // The first statements read the file's header: a file that is not a database fails here.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
      !Exec("SELECT count(*) FROM sqlite_master")) {
    Close();
    return false;
  }
  return true;
}

void RillmarkDatabase::Close() {
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  insertCollection_.clear();
  collections_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool RillmarkDatabase::Fail(const char* what) {
  Debugger::Error(std::string("AnalyticsSkiffSender.Database:: ") + what + " failed: " +
                  (db_ ? sqlite3_errmsg(db_) : "no database"));
  return false;
}

bool RillmarkDatabase::Exec(const std::string& sql) {
  if (!db_) return false;
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
  Debugger::Error("AnalyticsSkiffSender.Database:: " + std::string(error ? error : "error"));
  sqlite3_free(error);
  return false;
}

sqlite3_stmt* RillmarkDatabase::Prepare(const std::string& sql) {
  if (!db_) return nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    Fail("prepare");
    return nullptr;
  }
  return st;
}

bool RillmarkDatabase::ValidName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool RillmarkDatabase::EnsureCollection(const std::string& c) {
  if (!db_) return false;
  if (!ValidName(c)) {
    Debugger::Error("AnalyticsSkiffSender.Database:: not a collection name: " + c);
    return false;
  }
  if (collections_.count(c)) return true;
  const bool made = Exec("CREATE TABLE IF NOT EXISTS " + c +
                         " (LogSchemaId TEXT PRIMARY KEY NOT NULL, TimeStamp INTEGER NOT NULL, EventName TEXT NOT NULL,"
                         " Log TEXT NOT NULL, State INTEGER NOT NULL, TryCount INTEGER NOT NULL);"
                         "CREATE INDEX IF NOT EXISTS " + c + "_TimeStamp ON " + c + " (TimeStamp);"
                         "CREATE INDEX IF NOT EXISTS " + c + "_State ON " + c + " (State);"
                         "CREATE INDEX IF NOT EXISTS " + c + "_TryCount ON " + c + " (TryCount);");
  if (made) collections_.insert(c);
  return made;
}

bool RillmarkDatabase::HasCollection(const std::string& c) const { return collections_.count(c) > 0; }

bool RillmarkDatabase::Insert(const std::string& c, const LogSchema& log) {
  if (!EnsureCollection(c)) return false;
  if (insertCollection_ != c) {
    sqlite3_finalize(insert_);
    insert_ = Prepare("INSERT INTO " + c + " (" + kColumns + ") VALUES (?, ?, ?, ?, ?, ?)");
    insertCollection_ = insert_ ? c : std::string();
    if (!insert_) return false;
  }
  sqlite3_reset(insert_);
  // The texts outlive the step (the statement is reset before they go), so SQLite need
  // not copy them.
  const std::string text = LogText(log.Log);
  BindText(insert_, 1, log.LogSchemaId, SQLITE_STATIC);
  sqlite3_bind_int64(insert_, 2, log.TimeStamp.Ticks());
  BindText(insert_, 3, log.EventName, SQLITE_STATIC);
  BindText(insert_, 4, text, SQLITE_STATIC);
  sqlite3_bind_int(insert_, 5, static_cast<int>(log.State));
  sqlite3_bind_int(insert_, 6, log.TryCount);
  const bool done = sqlite3_step(insert_) == SQLITE_DONE || Fail("insert");
  sqlite3_reset(insert_);
  sqlite3_clear_bindings(insert_);
  return done;
}

bool RillmarkDatabase::Update(const std::string& c, const std::string& id, LogState state, int32_t tryCount) {
  if (!EnsureCollection(c)) return false;
  Statement s{Prepare("UPDATE " + c + " SET State = ?, TryCount = ? WHERE LogSchemaId = ?")};
  if (!s.st) return false;
  sqlite3_bind_int(s.st, 1, static_cast<int>(state));
  sqlite3_bind_int(s.st, 2, tryCount);
  BindText(s.st, 3, id);
  return sqlite3_step(s.st) == SQLITE_DONE || Fail("update");
}

bool RillmarkDatabase::Delete(const std::string& c, const std::string& id) {
  if (!EnsureCollection(c)) return false;
  Statement s{Prepare("DELETE FROM " + c + " WHERE LogSchemaId = ?")};
  if (!s.st) return false;
  BindText(s.st, 1, id);
  return sqlite3_step(s.st) == SQLITE_DONE || Fail("delete");
}

int RillmarkDatabase::DeleteOlderThan(const std::string& c, const DateTime& utc) {
  if (!EnsureCollection(c)) return 0;
  Statement s{Prepare("DELETE FROM " + c + " WHERE TimeStamp < ?")};
  if (!s.st) return 0;
  sqlite3_bind_int64(s.st, 1, utc.Ticks());
  if (sqlite3_step(s.st) != SQLITE_DONE) {
    Fail("delete");
    return 0;
  }
  return sqlite3_changes(db_);
}

int RillmarkDatabase::MakeStateFresh(const std::string& c, const std::set<std::string>& inFlight) {
  if (!EnsureCollection(c)) return 0;
  std::vector<LogSchema> cut = Select("SELECT " + std::string(kColumns) + " FROM " + c + " WHERE State = 1", {}, -1);
  if (cut.empty()) return 0;
  if (!Exec("BEGIN IMMEDIATE")) return 0;
  bool ok = true;
  int refreshed = 0;
  for (const auto& log : cut) {
    if (inFlight.count(log.LogSchemaId)) continue;
    ok = ok && Update(c, log.LogSchemaId, LogState::PENDING, 0);
    ++refreshed;
  }
  if (!ok || !Exec("COMMIT")) {
    Exec("ROLLBACK");
    return 0;
  }
  return refreshed;
}

std::vector<LogSchema> RillmarkDatabase::Select(const std::string& sql, const std::vector<std::string>& texts, int limit) {
  std::vector<LogSchema> out;
  Statement s{Prepare(sql)};
  if (!s.st) return out;
  int i = 1;
  for (const auto& t : texts) BindText(s.st, i++, t);
  if (limit >= 0) sqlite3_bind_int(s.st, i, limit);
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) out.push_back(Row(s.st));
  if (rc != SQLITE_DONE) Fail("select");
  return out;
}

std::vector<LogSchema> RillmarkDatabase::FindWaiting(const std::string& c, int limit, const std::set<std::string>& skip) {
  if (limit <= 0 || !EnsureCollection(c)) return {};
  std::vector<LogSchema> rows = Select("SELECT " + std::string(kColumns) + " FROM " + c + " WHERE State != 1 LIMIT ?", {},
                                       limit + static_cast<int>(skip.size()));
  std::vector<LogSchema> out;
  for (auto& row : rows) {
    if (static_cast<int>(out.size()) >= limit) break;
    if (!skip.count(row.LogSchemaId)) out.push_back(std::move(row));
  }
  return out;
}

std::optional<LogSchema> RillmarkDatabase::Find(const std::string& c, const std::string& id) {
  if (!EnsureCollection(c)) return std::nullopt;
  auto rows = Select("SELECT " + std::string(kColumns) + " FROM " + c + " WHERE LogSchemaId = ?", {id}, -1);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

int64_t RillmarkDatabase::Count(const std::string& c) {
  if (!EnsureCollection(c)) return 0;
  Statement s{Prepare("SELECT count(*) FROM " + c)};
  if (!s.st || sqlite3_step(s.st) != SQLITE_ROW) return 0;
  return sqlite3_column_int64(s.st, 0);
}

std::vector<LogSchema> RillmarkDatabase::All(const std::string& c) {
  if (!EnsureCollection(c)) return {};
  return Select("SELECT " + std::string(kColumns) + " FROM " + c + " ORDER BY TimeStamp", {}, -1);
}

}  // namespace analytics
