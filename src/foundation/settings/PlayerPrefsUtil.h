#pragma once
// Typed access to the stored settings with fixed encodings: dates as
// "yyyy-MM-dd HH:mm:ss", booleans as int 1/0, objects as the JSON facade's text.
#include <optional>
#include <string>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/datetime/DateTime.h"
#include "engine/prefs/Prefs.h"

namespace SvcPlatform::Core {

class PlayerPrefsUtil {
 public:
  static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm:ss";

  static void SetDateTime(const std::string& key, const foundation::DateTime& dateTime);
  // A missing key gives the zero date; an unreadable stored text is logged and gives it too.
  static foundation::DateTime GetDateTime(const std::string& key);
  static foundation::DateTime GetDateTime(const std::string& key, const foundation::DateTime& defaultValue);
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);
  static bool GetBool(const std::string& key, bool defaultValue);

  template <class T>
  static void SetObject(const std::string& key, const std::optional<T>& obj) {
    AssertKey(key, "PlayerPrefsUtil.SetObject key instance is null or empty");
    SvcPlatform::Diagnostics::Debugger::Assert(obj.has_value(), "PlayerPrefsUtil.SetObject obj instance is null");
    engine::Prefs::SetString(key, obj ? foundation::SimpleJsonConverter::Serialize(*obj) : std::string("null"));
  }
  template <class T>
  static void SetObject(const std::string& key, const T& obj) {
    SetObject(key, std::optional<T>(obj));
  }
  // Empty or missing text: absent. Text that does not decode as T is logged and absent.
  template <class T>
  static std::optional<T> GetObject(const std::string& key) {
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    try {
      return foundation::SimpleJsonConverter::Deserialize<T>(text);
    } catch (const std::exception& e) {
      SvcPlatform::Diagnostics::Debugger::Error("PlayerPrefsUtil.GetObject : stored text of " + key +
                                                " cannot be read : " + e.what());
      return std::nullopt;
    }
  }
  template <class T>
  static std::optional<T> GetObject(const std::string& key, const T& defaultValue) {
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    return GetObject<T>(key);
  }

 private:
  static void AssertKey(const std::string& key, const char* message) {
    SvcPlatform::Diagnostics::Debugger::Assert(!key.empty(), message);
  }
};

}  // namespace SvcPlatform::Core
