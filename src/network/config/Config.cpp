#include "src/network/config/Config.h"

#include "src/foundation/core/Json.h"

namespace SvcBQConfig {

std::optional<foundation::Json> Config::GetEnvironmentConfig(Environment env) const {
  const std::string name = EnvironmentsString::From(env);
  auto it = configs.find(name);
  if (it == configs.end()) return std::nullopt;
  if (!it->is_object())
    throw foundation::JsonSerializationException("the settings of environment " + name + " are not an object");
  return *it;
}

std::optional<std::vector<std::string>> Config::GetConfigKeys(Environment env) const {
  auto envConfig = GetEnvironmentConfig(env);
  if (!envConfig) return std::nullopt;
  std::vector<std::string> keys;
  for (auto it = envConfig->begin(); it != envConfig->end(); ++it) keys.push_back(it.key());
  return keys;
}

void from_json(const foundation::Json& json, Config& config) {
  if (!json.is_object()) throw foundation::JsonSerializationException("the backend configuration is not an object");
  if (auto it = json.find("TargetEnv"); it != json.end() && !it->is_null()) config.TargetEnv = it->get<std::string>();
  if (auto it = json.find("configs"); it != json.end() && !it->is_null()) {
    if (!it->is_object()) throw foundation::JsonSerializationException("\"configs\" is not an object");
    config.configs = *it;
  }
}

}  // namespace SvcBQConfig
