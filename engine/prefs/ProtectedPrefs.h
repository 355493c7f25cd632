#pragma once
// Protected stored settings: texts that must not lie on disk in the clear (an account's
// password, a sign-in record). They live apart from the plain settings, in a store that
// encrypts them at rest (EncryptedFileStore in the game, memory in tests), and follow the
// plain settings' rules: memory until saved, Prefs::Save saves them too, and
// Prefs::DeleteAll erases them with everything else.
//
//   engine::ProtectedPrefs::SetString("LOGIN", json);
//   engine::Prefs::Save();                       // commits the plain and the protected values
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {

// The App's protected values.
class ProtectedPrefsService final : public AppService, public StoredValues {
 public:
  explicit ProtectedPrefsService(App&) {}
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
