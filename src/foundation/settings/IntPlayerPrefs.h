#pragma once
// Settings bound to one key; none of them caches.
#include <string>

#include "engine/prefs/Prefs.h"

namespace SvcModule::Core {

class IntPlayerPrefs {
 public:
  explicit IntPlayerPrefs(std::string key) : key(std::move(key)) {}
  int Get(int defaultValue) const { return engine::Prefs::GetInt(key, defaultValue); }
  void Set(int value) const { engine::Prefs::SetInt(key, value); }
  std::string key;
};

class FloatPlayerPrefs {
 public:
  explicit FloatPlayerPrefs(std::string key) : key(std::move(key)) {}
  float Get(float defaultValue) const { return engine::Prefs::GetFloat(key, defaultValue); }
  void Set(float value) const { engine::Prefs::SetFloat(key, value); }
  std::string key;
};

class StringPlayerPrefs {
 public:
  explicit StringPlayerPrefs(std::string key) : key(std::move(key)) {}
  std::string Get(const std::string& defaultValue) const { return engine::Prefs::GetString(key, defaultValue); }
  void Set(const std::string& value) const { engine::Prefs::SetString(key, value); }
  std::string key;
};

}  // namespace SvcModule::Core
