#pragma once
#include <stdexcept>
#include <string>

namespace analytics {

// For a sender that cannot serve; nothing raises it yet.
class InvalidAnalyticsSenderException : public std::runtime_error {
 public:
  InvalidAnalyticsSenderException() : std::runtime_error("Invalid analytics sender") {}
  explicit InvalidAnalyticsSenderException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace analytics
