#pragma once
// Reads the app's default shared preferences ("<package>_preferences"), where the
// consent SDK writes on Android. Anywhere else every read gives its default. A failure
// of the bridge (no activity, a key stored with another type) reaches the caller.
#include "src/platform/consent/INativeDataStoreInterface.h"

namespace platform {

class AndroidNativeDataStore final : public INativeDataStoreInterface {
 public:
  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
};

}  // namespace platform
