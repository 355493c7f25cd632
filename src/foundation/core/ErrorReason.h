#pragma once
#include <string>

namespace SvcPlatform::Diagnostics {

// The success-or-reason result of the service clients.
struct ErrorReason {
  bool isOk = false;
  std::string reason;

  static const ErrorReason Ok;
};

inline const ErrorReason ErrorReason::Ok{true, ""};

}  // namespace SvcPlatform::Diagnostics
