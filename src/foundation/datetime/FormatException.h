#pragma once
// Raised by the strict text readers when a text does not have the required shape.
#include <stdexcept>
#include <string>

namespace foundation {

class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace foundation
