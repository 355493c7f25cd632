#include "engine/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/core/Console.h"
#include "engine/prefs/SqlitePageReader.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Value kinds as stored; the numbers are part of the file format.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

// The rows this build can read (kinds numbered as in Kind), as SQL so that reading and
// saving agree on them. Another row (a kind from a newer build, an integer beyond 32 bits,
// a value of the wrong type) is skipped when reading and left alone when saving, so one
// odd row costs only itself.
constexpr const char* kReadable =
    "((kind = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR (kind = 1 AND (typeof(value) IN ('real', 'integer') OR (typeof(value) = 'text' AND value = 'NaN')))"
    " OR (kind = 2 AND typeof(value) IN ('text', 'blob')))";

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

int Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc & 0xff;  // primary result code
}

// What says the file itself is bad, as opposed to a passing failure (busy, I/O).
bool IsCorruption(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

// Finalizes on every path out.
struct Statement {
  sqlite3_stmt* s = nullptr;
  ~Statement() { sqlite3_finalize(s); }
};

// The settings hold the player's purchases and account: only the owner may read them.
// A new file is made owner-only; an existing one is set so (SQLite gives its journal
// the same mode).
void OwnerOnly(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
}

// Writes salvaged rows as they were stored, in one transaction.
int WriteRows(sqlite3* db, const std::vector<sqlitepages::RawRow>& rows, std::string& error) {
  int rc = Exec(db, "BEGIN IMMEDIATE", error);
  if (rc != SQLITE_OK) return rc;
  Statement ins;
  rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &ins.s, nullptr);
  for (size_t i = 0; rc == SQLITE_OK && i < rows.size(); ++i) {
    const auto& row = rows[i];
    sqlite3_reset(ins.s);
    sqlite3_bind_text(ins.s, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(ins.s, 2, row.kind);
    using T = sqlitepages::RawRow::Type;
    if (row.type == T::Integer) sqlite3_bind_int64(ins.s, 3, row.integer);
    else if (row.type == T::Real) sqlite3_bind_double(ins.s, 3, row.real);
    else if (row.type == T::Text) sqlite3_bind_text(ins.s, 3, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_STATIC);
    else sqlite3_bind_blob(ins.s, 3, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_STATIC);
    rc = sqlite3_step(ins.s) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
  }
  if (rc != SQLITE_OK) {
    error = ErrorOf(db);
    std::string ignored;
    Exec(db, "ROLLBACK", ignored);
    return rc;
  }
  return Exec(db, "COMMIT", error);
}
}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int SqlitePrefsStore::Open(std::string& error) {
  if (db_) return SQLITE_OK;
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  OwnerOnly(path_);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    // FULL sync: a save that returned true is on disk, and a torn one rolls back.
    rc = Exec(db_, "PRAGMA synchronous=FULL", error);
    if (rc == SQLITE_OK) rc = Exec(db_, kSchema, error);
  } else {
    error = ErrorOf(db_);
  }
  if (rc != SQLITE_OK) Close();
  return rc;
}

int SqlitePrefsStore::ReadAll(PrefMap& out, std::string& error) {
  auto failed = [&](int rc) {
    error = ErrorOf(db_);
    return rc & 0xff;
  };
  // The full check, not the quick one: only it finds rows out of key order or with a
  // NULL where the schema forbids one, which the quick check lets through as whole.
  Statement check;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check.s, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  rc = sqlite3_step(check.s);
  if (rc != SQLITE_ROW) return failed(rc);
  auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
  if (!verdict || std::string(verdict) != "ok") {
    error = std::string("integrity check failed: ") + (verdict ? verdict : "?");
    return SQLITE_CORRUPT;
  }

  Statement q;
  rc = sqlite3_prepare_v2(db_, (std::string("SELECT key, kind, value, ") + kReadable + " FROM prefs").c_str(), -1,
                          &q.s, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(q.s, 0)));
    if (!sqlite3_column_int(q.s, 3)) {
      Console::LogWarning("Prefs: skipping the setting '" + key + "' in " + path_ +
                          ": this build cannot read how it is stored; it stays in the file");
      continue;
    }
    int kind = sqlite3_column_int(q.s, 1);
    if (kind == kInt) {
      out[key] = static_cast<int32_t>(sqlite3_column_int64(q.s, 2));
    } else if (kind == kFloat && sqlite3_column_type(q.s, 2) == SQLITE_TEXT) {
      out[key] = std::numeric_limits<float>::quiet_NaN();  // stored as text: SQLite has no NaN
    } else if (kind == kFloat) {
      out[key] = static_cast<float>(sqlite3_column_double(q.s, 2));
    } else {
      auto bytes = static_cast<const char*>(sqlite3_column_blob(q.s, 2));
      out[key] = std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(q.s, 2)));
    }
  }
  if (rc != SQLITE_DONE) return failed(rc);
  return SQLITE_OK;
}

bool SqlitePrefsStore::MoveAside() {
  Close();
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    std::string target = path_ + ".corrupt-" + std::to_string(n);
    if (fs::exists(target, ec) || fs::exists(target + "-journal", ec)) continue;
    fs::rename(path_, target, ec);
    if (ec) break;
    // A leftover journal belongs to the bad file, not to the fresh one.
    for (const char* side : {"-journal", "-wal", "-shm"})
      if (fs::exists(path_ + side, ec)) fs::rename(path_ + side, target + side, ec);
    movedAside_ = target;
    return true;
  }
  return false;
}

PrefMap SqlitePrefsStore::Salvage(const std::string& why) {
  Close();
  std::ifstream in(path_, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const sqlitepages::Salvage found = sqlitepages::ReadRows(bytes);
  std::string lost;
  for (const auto& line : found.damage) lost += (lost.empty() ? "" : "; ") + line;
  const std::string kept = std::to_string(found.rows.size()) + " settings read from it";
  std::string error;
  if (!MoveAside()) {
    // The damaged file stays where it is and is never written; this run uses what was read.
    unusable_ = true;
    Console::LogError("Prefs: the settings file " + path_ + " is damaged (" + why + ") and could not be moved aside; " +
                      kept + " are used but not saved this run. Lost: " + (lost.empty() ? "nothing known" : lost));
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || Exec(db_, kSchema, error) != SQLITE_OK) {
      Close();
      return {};
    }
  } else {
    Console::LogError("Prefs: the settings file " + path_ + " is damaged (" + why + "); moved aside to " + movedAside_ +
                      "; " + kept + " are kept in a fresh file. Lost: " + (lost.empty() ? "nothing known" : lost));
    if (Open(error) != SQLITE_OK) {
      unusable_ = true;
      Console::LogError("Prefs: cannot make a fresh settings file " + path_ + ": " + error);
      return {};
    }
  }
  PrefMap values;
  if (WriteRows(db_, found.rows, error) != SQLITE_OK || ReadAll(values, error) != SQLITE_OK) {
    Console::LogError("Prefs: cannot keep the settings read from the damaged file: " + error);
    unusable_ = true;
    Close();
    return {};
  }
  return values;
}

PrefMap SqlitePrefsStore::Load() {
  std::error_code ec;
  const bool emptied = fs::exists(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;
  std::string error;
  int rc = Open(error);
  if (rc == SQLITE_OK) {
    PrefMap values;
    rc = ReadAll(values, error);
    if (rc == SQLITE_OK) {
      // A journal may have brought the file back; an empty file that stays empty lost everything.
      if (emptied && values.empty())
        Console::LogError("Prefs: the settings file " + path_ + " was found empty: the settings it held are lost");
      return values;
    }
  }
  if (IsCorruption(rc)) {
    return Salvage(error);
  } else {
    // Not known to be bad, only unreadable now: writing would clobber what it holds.
    Close();
    unusable_ = true;
    Console::LogError("Prefs: cannot read the settings file " + path_ + " (" + error +
                      "); starting with empty settings, which will not be saved this run");
  }
  return {};
}

bool SqlitePrefsStore::Commit(const PrefMap& values) {
  std::string error;
  if (unusable_) {
    Console::LogError("Prefs: not saving to " + path_ + ": it could not be read at start-up");
    return false;
  }
  if (Open(error) != SQLITE_OK) {
    Console::LogError("Prefs: cannot open the settings file " + path_ + ": " + error);
    return false;
  }
  if (Exec(db_, "BEGIN IMMEDIATE", error) != SQLITE_OK) {
    Console::LogError("Prefs: cannot start saving to " + path_ + ": " + error);
    return false;
  }
  auto fail = [&](const std::string& what) {
    std::string ignored;
    Exec(db_, "ROLLBACK", ignored);
    Console::LogError("Prefs: saving to " + path_ + " failed (" + what + "); the previous save is kept");
    return false;
  };
  // A row kept because it could not be read gives way when the game writes its key.
  if (Exec(db_, (std::string("DELETE FROM prefs WHERE ") + kReadable).c_str(), error) != SQLITE_OK) return fail(error);
  Statement ins;
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &ins.s,
                         nullptr) != SQLITE_OK)
    return fail(ErrorOf(db_));
  for (const auto& [key, value] : values) {
    sqlite3_reset(ins.s);
    sqlite3_bind_text(ins.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(ins.s, 2, kInt);
      sqlite3_bind_int64(ins.s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(ins.s, 2, kFloat);
      if (std::isnan(*f)) sqlite3_bind_text(ins.s, 3, "NaN", 3, SQLITE_STATIC);
      else sqlite3_bind_double(ins.s, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(ins.s, 2, kString);
      // Kept as bytes: settings texts need not be valid UTF-8 and may hold NULs.
      sqlite3_bind_blob(ins.s, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(ins.s) != SQLITE_DONE) return fail(ErrorOf(db_));
  }
  if (Exec(db_, "COMMIT", error) != SQLITE_OK) return fail(error);
  return true;
}

}  // namespace engine
