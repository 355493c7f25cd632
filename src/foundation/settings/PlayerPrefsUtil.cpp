#include "src/foundation/settings/PlayerPrefsUtil.h"

#include "src/foundation/settings/SafeConvertUtil.h"

namespace SvcPlatform::Core {

using foundation::DateTime;

void PlayerPrefsUtil::SetDateTime(const std::string& key, const DateTime& dateTime) {
  AssertKey(key, "PlayerPrefsUtil.GedDateTime key instance is null or empty");
  engine::Prefs::SetString(key, SafeConvertUtil::DateTimeToString(dateTime, DateFormat));
}

DateTime PlayerPrefsUtil::GetDateTime(const std::string& key) {
  AssertKey(key, "PlayerPrefsUtil.GedDateTime key instance is null or empty");
  if (!engine::Prefs::HasKey(key)) return DateTime();
  DateTime result;
  SafeConvertUtil::TryStringToDateTime(engine::Prefs::GetString(key, ""), result, DateFormat);
  return result;
}

DateTime PlayerPrefsUtil::GetDateTime(const std::string& key, const DateTime& defaultValue) {
  AssertKey(key, "PlayerPrefsUtil.GedDateTime key instance is null or empty");
  if (!engine::Prefs::HasKey(key)) return defaultValue;
  DateTime result;
  if (!SafeConvertUtil::TryStringToDateTime(engine::Prefs::GetString(key, ""), result, DateFormat)) return defaultValue;
  return result;
}

void PlayerPrefsUtil::SetBool(const std::string& key, bool value) {
  AssertKey(key, "PlayerPrefsUtil.SetBool key instance is null or empty");
  engine::Prefs::SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsUtil::GetBool(const std::string& key) {
  AssertKey(key, "PlayerPrefsUtil.GetBool key instance is null or empty");
  return engine::Prefs::GetInt(key, 0) != 0;
}

bool PlayerPrefsUtil::GetBool(const std::string& key, bool defaultValue) {
  AssertKey(key, "PlayerPrefsUtil.GetBool key instance is null or empty");
  if (!engine::Prefs::HasKey(key)) return defaultValue;
  return GetBool(key);
}

}  // namespace SvcPlatform::Core
