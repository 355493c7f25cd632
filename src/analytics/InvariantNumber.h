#pragma once
// Reading a number that a service or the catalogue wrote with a decimal point, the same
// way on every device whatever its language.
#include <optional>
#include <string>

namespace analytics {

class InvariantNumber {
 public:
  // White space around it, one leading sign, a point and an exponent allowed; none for
  // anything else and for a value that is not finite.
  static std::optional<double> TryParse(const std::string& text);
};

}  // namespace analytics
