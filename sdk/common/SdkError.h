#pragma once
// What a stand-in's call throws when a test told it to fail.
#include <stdexcept>
#include <string>

namespace sdk {

class SdkError : public std::runtime_error {
 public:
  explicit SdkError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sdk
