#pragma once
// A record bound to one key as its compact JSON text, cached after the first read.
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/foundation/core/JsonReader.h"

namespace SvcModule::Core {

template <class T>
class JsonPlayerPrefs {
 public:
  explicit JsonPlayerPrefs(std::string key) : key(std::move(key)) {}

  // A stored text that does not decode is logged and gives the default (not cached).
  T Get(const T& defaultValue) {
    if (cache) return *cache;
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    try {
      cache = foundation::JsonReader::Parse(text).template get<T>();
      return *cache;
    } catch (const std::exception& e) {
      SvcPlatform::Diagnostics::Debugger::Error("JsonPlayerPrefs.Get : stored text of " + key + " cannot be read : " +
                                                e.what());
      return defaultValue;
    }
  }
  void Set(const T& value) {
    engine::Prefs::SetString(key, foundation::Json(value).dump());
    cache = value;
  }

  std::string key;
  std::optional<T> cache;
};

}  // namespace SvcModule::Core
