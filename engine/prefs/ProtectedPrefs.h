#pragma once
// Protected stored settings: texts that must not lie on disk in the clear (an account's
// password, a sign-in record). They live apart from the plain settings, in a store that
// encrypts them at rest, and follow the plain settings' rules: memory until saved,
// Prefs::Save saves them too, and Prefs::DeleteAll erases them with everything else.
//
//   engine::ProtectedPrefs::SetString("LOGIN", json);
//   engine::Prefs::Save();                       // commits the plain and the protected values
#include <map>
#include <memory>
#include <string>

#include "engine/core/App.h"

namespace engine {

using ProtectedMap = std::map<std::string, std::string>;

// Where saved protected values live. Load gives what the last successful Commit wrote;
// committing an empty map leaves nothing behind.
class ProtectedStore {
 public:
  virtual ~ProtectedStore() = default;
  virtual ProtectedMap Load() = 0;
  // All or nothing: false leaves the previous commit whole.
  virtual bool Commit(const ProtectedMap& values) = 0;
};

// In memory; counts commits and can be told to fail the next ones (tests).
class MemoryProtectedStore final : public ProtectedStore {
 public:
  ProtectedMap Load() override { return committed; }
  bool Commit(const ProtectedMap& values) override {
    ++commits;
    if (failNext > 0) {
      --failNext;
      return false;
    }
    committed = values;
    return true;
  }
  ProtectedMap committed;
  int commits = 0;
  int failNext = 0;
};

// The App's protected values and the store they are saved to.
class ProtectedPrefsService final : public AppService {
 public:
  explicit ProtectedPrefsService(App& app);
  void SetStore(std::shared_ptr<ProtectedStore> store);  // loads what the store holds
  ProtectedStore* store() const { return store_.get(); }
  ProtectedMap& values() { return values_; }
  bool dirty = false;

 private:
  std::shared_ptr<ProtectedStore> store_;
  ProtectedMap values_;
};

class ProtectedPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Commits the protected values alone; false (and logged) when the store refused.
  // Prefs::Save calls it whenever something changed.
  static bool Save();
};

}  // namespace engine
