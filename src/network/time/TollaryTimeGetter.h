#pragma once
// The backend's text time endpoint: a GET whose body is the UTC time as exactly fourteen
// digits "yyyyMMddHHmmss". Any answer with such a body counts, error statuses included.
#include <optional>
#include <string>

#include "src/network/time/BaseTimeGetter.h"

namespace SvcModule::TimeUtility {

class TollaryTimeGetter : public BaseTimeGetter {
 public:
  static constexpr float RequestTimeout = 5;

  engine::Task<TimeResult> GetTime() override;

  // Exactly fourteen digits naming a real date and time, read as UTC; nothing else.
  static std::optional<foundation::DateTime> ParseDigits(const std::string& body);
};

}  // namespace SvcModule::TimeUtility
