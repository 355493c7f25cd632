#pragma once
// A service configuration that takes its settings for an environment as a whole.
#include <map>
#include <string>

#include "src/foundation/core/Json.h"
#include "src/network/config/EnvironmentsString.h"

namespace SvcBQConfig {

class IConfig {
 public:
  virtual ~IConfig() = default;
  virtual void SetConfig(Environment env, const std::map<std::string, foundation::Json>& config) = 0;
};

}  // namespace SvcBQConfig
