#pragma once
// Each backend service's settings for one deployment environment, from the JSON resource
// "svcbq.configuration": loaded on first use (a failed load is tried again on the next
// access) and kept for the run. Every failure is a log line and a result of none.
// Main thread only.
//
//   struct GiftConfig { std::string url; int32_t timeOutSec = 15; };
//   NF_JSON_RECORD(GiftConfig, url, timeOutSec)
//   auto gifts = ConfigManager::GetConfig<GiftConfig>(ConfigKey::Bellhaven);
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/Json.h"
#include "src/network/config/Config.h"
#include "src/network/config/EnvironmentsString.h"

namespace SvcBQConfig {

class ConfigManager {
 public:
  static constexpr const char* ResourceName = "svcbq.configuration";

  // The resource's "TargetEnv"; Staging when it cannot be loaded.
  static Environment TargetEnvironment();
  // Only tells the subscribers; later reads still give the resource's environment.
  static void SetTargetEnvironment(Environment env);
  static foundation::AtomicEvent<Environment>& OnChangeTargetEnvironment();

  // The service keys of the target environment, in the resource's order.
  static std::optional<std::vector<std::string>> TargetServices();

  template <class T>
  static std::optional<T> GetConfig(const std::string& key) {
    return GetConfig<T>(TargetEnvironment(), key);
  }
  template <class T>
  static std::optional<T> GetConfig(Environment env, const std::string& key) {
    const Config* config = Loaded();
    if (!config) return std::nullopt;
    try {
      auto settings = FindSettings(*config, env, key);
      if (!settings) return std::nullopt;
      return settings->template get<T>();
    } catch (const std::exception& e) {
      ReportFailure(env, key, e.what());
      return std::nullopt;
    }
  }

  // The loaded record, loading it first when needed; null when it cannot be loaded.
  static const Config* Loaded();
  static void ResetForTesting();

 private:
  // Steps through environment and key with their log lines; throws on a malformed value.
  static std::optional<foundation::Json> FindSettings(const Config& config, Environment env, const std::string& key);
  static void ReportFailure(Environment env, const std::string& key, const std::string& what);
};

}  // namespace SvcBQConfig
