#include "src/network/config/EnvironmentsString.h"

namespace SvcBQConfig {

std::string EnvironmentsString::From(Environment env) {
  switch (env) {
    case Environment::Staging: return Staging;
    case Environment::Production: return Production;
    case Environment::Development: return Development;
  }
  return "";
}

Environment EnvironmentsString::ToEnv(const std::string& envString) {
  if (envString == Production) return Environment::Production;
  if (envString == Development) return Environment::Development;
  return Environment::Staging;
}

}  // namespace SvcBQConfig
