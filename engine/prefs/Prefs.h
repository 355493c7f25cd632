#pragma once
// Stored settings: typed values by key, kept in memory until Save() commits them to the
// App's store in one step. Reached through the static facade, like the engine's own.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/App.h"

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

// Where saved settings live. Load gives what the last successful Commit wrote.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual PrefMap Load() = 0;
  // All or nothing: false leaves the previous commit whole.
  virtual bool Commit(const PrefMap& values) = 0;
};

// In memory; counts commits and can be told to fail the next ones (tests).
class MemoryPrefsStore final : public PrefsStore {
 public:
  PrefMap Load() override { return committed; }
  bool Commit(const PrefMap& values) override {
    ++commits;
    if (failNext > 0) { --failNext; return false; }
    committed = values;
    return true;
  }
  PrefMap committed;
  int commits = 0;
  int failNext = 0;
};

// Values in memory and the store they are saved to.
class StoredValues {
 public:
  StoredValues() : store_(std::make_shared<MemoryPrefsStore>()) {}
  void SetStore(std::shared_ptr<PrefsStore> store);  // loads what the store holds
  PrefsStore* store() const { return store_.get(); }
  PrefMap& values() { return values_; }
  // Commits the values; false (and logged as `what`) when the store refused.
  bool Commit(const char* what);
  bool dirty = false;

 private:
  std::shared_ptr<PrefsStore> store_;
  PrefMap values_;
};

// The App's settings.
class PrefsService final : public AppService, public StoredValues {
 public:
  explicit PrefsService(App&) {}
};

class Prefs {
 public:
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Also erases the protected values (ProtectedPrefs).
  static void DeleteAll();
  // Commits every value to the store, and the protected values to theirs when they
  // changed; false (and logged) when a store refused.
  static bool Save();
};

}  // namespace engine
