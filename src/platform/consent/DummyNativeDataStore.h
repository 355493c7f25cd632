#pragma once
// A data store that only says it was asked and gives the default.
#include "src/platform/consent/INativeDataStoreInterface.h"

namespace platform {

class DummyNativeDataStore final : public INativeDataStoreInterface {
 public:
  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
};

}  // namespace platform
