#include "src/platform/consent/NativeDataStore.h"

#include "src/platform/consent/AndroidNativeDataStore.h"

namespace platform {

INativeDataStoreInterface& NativeDataStore::impl() {
  static AndroidNativeDataStore store;
  return store;
}

int32_t NativeDataStore::GetInt(const std::string& key, int32_t defaultValue) { return impl().GetInt(key, defaultValue); }
float NativeDataStore::GetFloat(const std::string& key, float defaultValue) { return impl().GetFloat(key, defaultValue); }
std::string NativeDataStore::GetString(const std::string& key, const std::string& defaultValue) {
  return impl().GetString(key, defaultValue);
}

}  // namespace platform
