#pragma once
// Typed reads from the store where the consent service's SDK keeps its answers (the
// app's native key-value preferences, apart from the game's own settings).
#include <cstdint>
#include <string>

namespace platform {

class INativeDataStoreInterface {
 public:
  virtual ~INativeDataStoreInterface() = default;
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace platform
