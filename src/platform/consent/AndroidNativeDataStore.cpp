#include "src/platform/consent/AndroidNativeDataStore.h"

#include "engine/app/Application.h"
#include "sdk/native/Android.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/SharedPreferences.h"

namespace platform {
namespace {

using sdk::native::SharedPreferences;

// The activity's package names the preferences file; asking for the package fails the
// way the bridge fails when there is no activity.
template <class T, class Getter>
T Read(const std::string& key, const T& defaultValue, Getter getter) {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return defaultValue;
  const std::string package = sdk::native::Android::GetPackageName();
  sdk::native::Bridge::Enter("Activity.getSharedPreferences", {package + "_preferences", "0"});
  return getter(key, defaultValue);
}

}  // namespace

int32_t AndroidNativeDataStore::GetInt(const std::string& key, int32_t defaultValue) {
  return Read<int32_t>(key, defaultValue, &SharedPreferences::getInt);
}

float AndroidNativeDataStore::GetFloat(const std::string& key, float defaultValue) {
  return Read<float>(key, defaultValue, &SharedPreferences::getFloat);
}

std::string AndroidNativeDataStore::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue, &SharedPreferences::getString);
}

}  // namespace platform
