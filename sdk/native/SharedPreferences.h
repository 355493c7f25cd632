#pragma once
// The app's default shared preferences ("<package>_preferences", private), where SDKs
// such as the consent service write their answers. Reads are typed as on the Java side:
// a key stored with another type than the getter's fails with a ClassCastException
// (a JavaException), a missing key gives the default. Thread-safe.
#include <cstdint>
#include <string>
#include <variant>

namespace sdk::native {

class SharedPreferences {
 public:
  static int32_t getInt(const std::string& key, int32_t defaultValue);
  static float getFloat(const std::string& key, float defaultValue);
  static std::string getString(const std::string& key, const std::string& defaultValue);

  // What an SDK (or a test) writes.
  static void putInt(const std::string& key, int32_t value);
  static void putFloat(const std::string& key, float value);
  static void putString(const std::string& key, const std::string& value);
  static void remove(const std::string& key);
  static void clear();
};

}  // namespace sdk::native
