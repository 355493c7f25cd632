#pragma once
// Read-only settings of the app's modules from the JSON resource
// "svcmodule.configuration", loaded on first use and kept for the process. Only bool,
// int, float and text can be asked for; a missing resource is an empty configuration.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Console.h"
#include "engine/task/Task.h"
#include "src/foundation/core/Json.h"
#include "src/foundation/core/TypeNames.h"

namespace SvcModule::ConfigurationSystem {

class Configuration {
 public:
  static constexpr const char* FileName = "svcmodule.configuration";
  using Dictionary = std::map<std::string, foundation::Json>;

  template <class T>
  static T Get(const std::string& key, T defaultValue) {
    if (!IsTypeValid<T>()) return defaultValue;
    if (!Loaded() && !TryLoad()) return defaultValue;
    return GetValueFromDictionary<T>(key, std::move(defaultValue));
  }
  static std::string Get(const std::string& key, const char* defaultValue) {
    return Get<std::string>(key, std::string(defaultValue ? defaultValue : ""));
  }

  // Loads first when needed (in the background), then looks the key up. Main thread.
  template <class T>
  static engine::Task<T> GetAsync(std::string key, T defaultValue) {
    if (!IsTypeValid<T>()) co_return defaultValue;
    double start = RealTime();
    if (!Loaded()) co_await TryLoadAsync();
    LogLoadTime(RealTime() - start);
    co_return GetValueFromDictionary<T>(key, std::move(defaultValue));
  }

  // Nothing is ever written back.
  template <class T>
  static bool Set(const std::string&, const T&) {
    return false;
  }
  static void Save() {}

  // Loads the resource at once and replaces the map. Throws on a text that is not a
  // JSON object (the map is then left as it was).
  static void LoadOrCreate();
  // The same through the engine's asynchronous resource load; fails as LoadOrCreate.
  static engine::Task<void> LoadOrCreateAsync();
  static bool Loaded();

  template <class T>
  static bool IsTypeValid() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
      return true;
    } else {
      engine::Console::LogError(TypeName<T>() + "는 지원되지 않습니다! Dictionary의 기본 타입만 쓸 수 있습니다");
      return false;
    }
  }

  // The value under `key` converted to T, or the default (see the .cpp for the rules).
  template <class T>
  static T GetValueFromDictionary(const std::string& key, T defaultValue);

  template <class T>
  static std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "Boolean";
    else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
    else if constexpr (std::is_same_v<T, float>) return "Single";
    else if constexpr (std::is_same_v<T, double>) return "Double";
    else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
    else if constexpr (std::is_same_v<T, std::string>) return "String";
    else return foundation::FullTypeName<T>();
  }

  // Test isolation: forgets the loaded map.
  static void ResetForTesting();

 private:
  // LoadOrCreate, with a failure logged instead of thrown: the caller gets its default
  // and the next lookup tries again.
  static bool TryLoad();
  static engine::Task<bool> TryLoadAsync();
  static bool ReportLoadFailure(const std::exception_ptr& error);
  static void Apply(const std::string& text);
  static double RealTime();
  static void LogLoadTime(double seconds);
  static const foundation::Json* Find(const std::string& key);
  static void CastFailed(const char* typeName, const std::string& key, const foundation::Json& value);
  static std::optional<bool> ToBool(const foundation::Json& value);
  static std::optional<int32_t> ToInt(const foundation::Json& value);
  static std::optional<float> ToFloat(const foundation::Json& value);
  static std::optional<std::string> ToText(const foundation::Json& value);
  static bool Convertible(const foundation::Json& value, bool toText);
  static void ConversionFailed(const char* typeName, const std::string& key, const foundation::Json& value);
};

template <class T>
T Configuration::GetValueFromDictionary(const std::string& key, T defaultValue) {
  const foundation::Json* value = Find(key);
  if (!value) return defaultValue;
  constexpr bool toText = std::is_same_v<T, std::string>;
  if (!Convertible(*value, toText)) {
    CastFailed(TypeName<T>().c_str(), key, *value);
    return defaultValue;
  }
  std::optional<T> out;
  if constexpr (std::is_same_v<T, bool>) out = ToBool(*value);
  else if constexpr (std::is_same_v<T, int32_t>) out = ToInt(*value);
  else if constexpr (std::is_same_v<T, float>) out = ToFloat(*value);
  else if constexpr (std::is_same_v<T, std::string>) out = ToText(*value);
  if (!out) {
    ConversionFailed(TypeName<T>().c_str(), key, *value);
    return defaultValue;
  }
  return *out;
}

}  // namespace SvcModule::ConfigurationSystem
