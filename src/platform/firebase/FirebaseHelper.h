#pragma once
// Which implementation of the analytics-and-messaging SDK the build carries: the text
// "Implemented" for the real one, "Mock" for none. A build setting; tests may change it.
#include <string>

namespace platform {

enum class FirebaseType { Mock = 0, Implemented = 1 };

class FirebaseHelper {
 public:
  static inline std::string ImplementationType = "Implemented";
};

}  // namespace platform
