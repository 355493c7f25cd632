#pragma once
// Int, float and string settings behind an in-memory cache that reads through and
// writes through. The cache never learns of changes made around it until Clear().
#include <map>
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::Utility {

class PlayerPrefsCacher {
 public:
  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetString(const std::string& key, const std::string& value);
  static void Clear();

  static std::map<std::string, int>& CachedInts();
  static std::map<std::string, float>& CachedFloats();
  static std::map<std::string, std::string>& CachedStrings();
};

class CachedIntPlayerPrefs {
 public:
  explicit CachedIntPlayerPrefs(std::string key) : key(std::move(key)) {}
  int Get(int defaultValue) const { return PlayerPrefsCacher::GetInt(key, defaultValue); }
  void Set(int value) const { PlayerPrefsCacher::SetInt(key, value); }
  std::string key;
};

class CachedFloatPlayerPrefs {
 public:
  explicit CachedFloatPlayerPrefs(std::string key) : key(std::move(key)) {}
  float Get(float defaultValue) const { return PlayerPrefsCacher::GetFloat(key, defaultValue); }
  void Set(float value) const { PlayerPrefsCacher::SetFloat(key, value); }
  std::string key;
};

class CachedStringPlayerPrefs {
 public:
  explicit CachedStringPlayerPrefs(std::string key) : key(std::move(key)) {}
  std::string Get(const std::string& defaultValue) const { return PlayerPrefsCacher::GetString(key, defaultValue); }
  void Set(const std::string& value) const { PlayerPrefsCacher::SetString(key, value); }
  std::string key;
};

class CachedDateTimePlayerPrefs {
 public:
  CachedDateTimePlayerPrefs(std::string key, foundation::DateTime defaultValue)
      : key(std::move(key)), defaultValue(defaultValue) {}
  foundation::DateTime Get() const {
    return foundation::DateTime::TryParseInvariant(PlayerPrefsCacher::GetString(key, "")).value_or(defaultValue);
  }
  void Set(const foundation::DateTime& date) const { PlayerPrefsCacher::SetString(key, date.ToGeneralString()); }
  void SetNow() const { Set(foundation::DateTime::Now()); }
  std::string key;
  foundation::DateTime defaultValue;
};

}  // namespace SvcModule::Utility
