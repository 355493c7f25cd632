#pragma once
// The backend configuration resource as a record: the target environment's text form and,
// per environment, one settings value per service key, in the resource's order.
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/core/Json.h"
#include "src/network/config/EnvironmentsString.h"

namespace SvcBQConfig {

class Config {
 public:
  std::string TargetEnv;
  foundation::Json configs = foundation::Json::object();

  // The environment's object as service key to settings value; none when `configs` has no
  // member named by the environment. Throws when that member is not an object.
  std::optional<foundation::Json> GetEnvironmentConfig(Environment env) const;
  // The settings of `key` read into T; none without the environment or the key. Throws
  // when the value does not fit T.
  template <class T>
  std::optional<T> GetConfig(Environment env, const std::string& key) const {
    auto envConfig = GetEnvironmentConfig(env);
    if (!envConfig || !envConfig->contains(key)) return std::nullopt;
    return envConfig->at(key).template get<T>();
  }
  // The service keys of the environment, in order; none without the environment.
  std::optional<std::vector<std::string>> GetConfigKeys(Environment env) const;
};

// Reads "TargetEnv" (a string) and "configs" (an object); either may be missing. Throws
// when one has the wrong JSON type.
void from_json(const foundation::Json& json, Config& config);

}  // namespace SvcBQConfig
