#include "src/platform/consent/DummyNativeDataStore.h"

#include "engine/core/Console.h"

namespace platform {

int32_t DummyNativeDataStore::GetInt(const std::string&, int32_t defaultValue) {
  engine::Console::Log("this is DummyNativeDataStore :: GetInt");
  return defaultValue;
}

float DummyNativeDataStore::GetFloat(const std::string&, float defaultValue) {
  engine::Console::Log("this is DummyNativeDataStore :: GetFloat");
  return defaultValue;
}

std::string DummyNativeDataStore::GetString(const std::string&, const std::string& defaultValue) {
  engine::Console::Log("this is DummyNativeDataStore :: GetString");
  return defaultValue;
}

}  // namespace platform
