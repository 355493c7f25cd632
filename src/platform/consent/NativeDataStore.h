#pragma once
// The one native data store the consent code reads through: the Android shared
// preferences on every platform (off Android they answer with the defaults).
#include <memory>

#include "src/platform/consent/INativeDataStoreInterface.h"

namespace platform {

class NativeDataStore {
 public:
  static int32_t GetInt(const std::string& key, int32_t defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);

  static INativeDataStoreInterface& impl();
};

}  // namespace platform
