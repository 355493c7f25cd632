#pragma once
// Where the sign-in bridges keep their record of the last sign-in: compact JSON under the
// bridge's key in the protected stored settings, since it holds the provider's tokens. A
// record an earlier install left in the plain settings is moved over on first read and
// erased there. Every write is saved at once.
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace account {

class SignInRecordStore {
 public:
  static bool Has(const std::string& key) { return engine::ProtectedPrefs::HasKey(key) || engine::Prefs::HasKey(key); }

  // A missing key, an empty text or a text that is no record gives none.
  template <class T>
  static std::optional<T> Read(const std::string& key) {
    if (!engine::ProtectedPrefs::HasKey(key) && engine::Prefs::HasKey(key)) MoveFromPlain(key);
    return Decode<T>(key, engine::ProtectedPrefs::GetString(key, ""));
  }

  template <class T>
  static void Write(const std::string& key, const T& record) {
    engine::ProtectedPrefs::SetString(key, foundation::SimpleJsonConverter::Serialize(record));
    engine::Prefs::DeleteKey(key);  // never also in the clear
    engine::Prefs::Save();
  }

  static void Delete(const std::string& key) {
    engine::ProtectedPrefs::DeleteKey(key);
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
  }

 private:
  static void MoveFromPlain(const std::string& key);

  template <class T>
  static std::optional<T> Decode(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
      return foundation::SimpleJsonConverter::Deserialize<T>(text);
    } catch (const std::exception&) {
      // The text holds tokens: only the key is named.
      SvcPlatform::Diagnostics::Debugger::Error("SignInRecordStore : the stored record " + key + " cannot be read");
      return std::nullopt;
    }
  }
};

}  // namespace account
