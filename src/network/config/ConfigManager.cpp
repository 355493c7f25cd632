#include "src/network/config/ConfigManager.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/config/JsonConverter.h"

namespace SvcBQConfig {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct State {
  std::unique_ptr<Config> config;
  foundation::AtomicEvent<Environment> onChangeTargetEnvironment;
};

State& S() {
  static State state;
  return state;
}

std::unique_ptr<Config> Load() {
  std::optional<std::string> text = engine::Resources::TryLoadText(ConfigManager::ResourceName);
  if (!text) Debugger::LogError(std::string(ConfigManager::ResourceName) + " not found - " + ConfigManager::ResourceName);
  try {
    if (text) return std::make_unique<Config>(JsonConverter::Deserialize<Config>(*text));
  } catch (const std::exception&) {
  }
  Debugger::LogError(std::string("load ") + ConfigManager::ResourceName + " fail");
  return nullptr;
}

// The environment's object with its log line when it is missing.
std::optional<foundation::Json> EnvironmentObject(const Config& config, Environment env) {
  auto envConfig = config.GetEnvironmentConfig(env);
  if (!envConfig) Debugger::LogError("------- not contains env key : " + EnvironmentsString::From(env));
  return envConfig;
}

}  // namespace

const Config* ConfigManager::Loaded() {
  if (!S().config) S().config = Load();
  return S().config.get();
}

Environment ConfigManager::TargetEnvironment() {
  const Config* config = Loaded();
  return config ? EnvironmentsString::ToEnv(config->TargetEnv) : Environment::Staging;
}

void ConfigManager::SetTargetEnvironment(Environment env) { S().onChangeTargetEnvironment.Raise(env); }

foundation::AtomicEvent<Environment>& ConfigManager::OnChangeTargetEnvironment() {
  return S().onChangeTargetEnvironment;
}

std::optional<std::vector<std::string>> ConfigManager::TargetServices() {
  const Config* config = Loaded();
  if (!config) return std::nullopt;
  const Environment env = TargetEnvironment();
  const std::string name = EnvironmentsString::From(env);
  try {
    auto envConfig = EnvironmentObject(*config, env);
    if (!envConfig) {
      Debugger::LogError("------- envConfig is null " + name);
      return std::nullopt;
    }
    return config->GetConfigKeys(env);
  } catch (const std::exception&) {
    Debugger::LogError("fail load config // env : " + name);
    return std::nullopt;
  }
}

std::optional<foundation::Json> ConfigManager::FindSettings(const Config& config, Environment env,
                                                            const std::string& key) {
  auto envConfig = EnvironmentObject(config, env);
  if (!envConfig) {
    Debugger::Assert(false, "------- envConfig is null " + EnvironmentsString::From(env));
    return std::nullopt;
  }
  auto it = envConfig->find(key);
  if (it == envConfig->end()) {
    Debugger::Verbose("------- not contains config key : " + key);
    return std::nullopt;
  }
  return *it;
}

void ConfigManager::ReportFailure(Environment env, const std::string& key, const std::string& what) {
  Debugger::Assert(false, "fail load config // env : " + EnvironmentsString::From(env) + ", key : " + key + "\n" + what);
}

void ConfigManager::ResetForTesting() {
  S().config.reset();
  S().onChangeTargetEnvironment.Clear();
}

}  // namespace SvcBQConfig
