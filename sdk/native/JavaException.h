#pragma once
// What a call through the Java bridge throws when the Java side failed: a missing
// class or method, an exception inside the method, a value of the wrong type.
#include <stdexcept>
#include <string>

namespace sdk::native {

class JavaException : public std::runtime_error {
 public:
  explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sdk::native
