#include "src/foundation/settings/PlayerPrefsCacher.h"

#include "engine/prefs/Prefs.h"

namespace SvcModule::Utility {

std::map<std::string, int>& PlayerPrefsCacher::CachedInts() {
  static std::map<std::string, int> m;
  return m;
}
std::map<std::string, float>& PlayerPrefsCacher::CachedFloats() {
  static std::map<std::string, float> m;
  return m;
}
std::map<std::string, std::string>& PlayerPrefsCacher::CachedStrings() {
  static std::map<std::string, std::string> m;
  return m;
}

int PlayerPrefsCacher::GetInt(const std::string& key, int defaultValue) {
  auto& m = CachedInts();
  if (auto it = m.find(key); it != m.end()) return it->second;
  return m[key] = engine::Prefs::GetInt(key, defaultValue);
}
void PlayerPrefsCacher::SetInt(const std::string& key, int value) {
  CachedInts()[key] = value;
  engine::Prefs::SetInt(key, value);
}

float PlayerPrefsCacher::GetFloat(const std::string& key, float defaultValue) {
  auto& m = CachedFloats();
  if (auto it = m.find(key); it != m.end()) return it->second;
  return m[key] = engine::Prefs::GetFloat(key, defaultValue);
}
void PlayerPrefsCacher::SetFloat(const std::string& key, float value) {
  CachedFloats()[key] = value;
  engine::Prefs::SetFloat(key, value);
}

std::string PlayerPrefsCacher::GetString(const std::string& key, const std::string& defaultValue) {
  auto& m = CachedStrings();
  if (auto it = m.find(key); it != m.end()) return it->second;
  return m[key] = engine::Prefs::GetString(key, defaultValue);
}
void PlayerPrefsCacher::SetString(const std::string& key, const std::string& value) {
  CachedStrings()[key] = value;
  engine::Prefs::SetString(key, value);
}

void PlayerPrefsCacher::Clear() {
  CachedInts().clear();
  CachedFloats().clear();
  CachedStrings().clear();
}

}  // namespace SvcModule::Utility
