#pragma once
// Stored settings in one SQLite file. Every Commit replaces the whole table inside one
// transaction, so a crash (even a kill) mid-save leaves the previous save whole.
// A damaged file is read row by row from its pages (SqlitePageReader): every row that
// can be read is kept in a fresh file, what was lost is logged, and the damaged copy is
// moved aside beside itself as "<file>.corrupt-<n>" (never overwriting an earlier one).
// An emptied file is reported as lost settings. A single row this build cannot read is
// skipped with a warning and kept in the file by later saves, unless the game writes
// that key itself. The file is the owner's alone (0600), whoever made it.
#include <string>

#include "engine/prefs/Prefs.h"

struct sqlite3;

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
 public:
  explicit SqlitePrefsStore(std::string path);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  PrefMap Load() override;
  bool Commit(const PrefMap& values) override;

  const std::string& path() const { return path_; }
  // Where the last unreadable file was moved; empty when none was.
  const std::string& movedAsideTo() const { return movedAside_; }

 private:
  int Open(std::string& error);  // an SQLite result code
  void Close();
  int ReadAll(PrefMap& out, std::string& error);
  bool MoveAside();
  PrefMap Salvage(const std::string& why);

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  bool unusable_ = false;  // the file could not be read (or moved aside): never write it
};

}  // namespace engine
