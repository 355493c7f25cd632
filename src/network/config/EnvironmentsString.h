#pragma once
// The deployment environments of the backend and their text forms.
#include <string>

namespace SvcBQConfig {

enum class Environment { Staging = 0, Production = 1, Development = 2 };

class EnvironmentsString {
 public:
  static constexpr const char* Staging = "staging";
  static constexpr const char* Production = "production";
  static constexpr const char* Development = "dev";

  // "staging", "production" or "dev"; the empty text for any other value.
  static std::string From(Environment env);
  // Exact, case-sensitive; any other text is Staging.
  static Environment ToEnv(const std::string& envString);
};

}  // namespace SvcBQConfig
