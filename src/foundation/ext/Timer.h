#pragma once
// A countdown to a fixed local date-time.
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::Utility {

class Timer {
 public:
  Timer() = default;
  explicit Timer(const foundation::DateTime& destTime) : destTime_(destTime) {}
  void Init(const foundation::DateTime& destTime) { destTime_ = destTime; }

  const foundation::DateTime& DestTime() const { return destTime_; }
  // "yyyy/MM/dd HH:mm:ss" in the invariant form, so a change of the device's region
  // between runs can neither lose nor shift a stored timer.
  std::string DestTimeString() const;
  bool IsDone() const;
  // Negative once done.
  foundation::TimeSpan Span() const;
  // "hh:mm:ss" of what is left (whole days not shown). Once done each part counts the
  // time since, with its sign: 65 s after the end shows 00:-01:-05.
  std::string Display() const;
  // The caller's pattern with {0} hours, {1} minutes, {2} seconds; "{0:d2}" pads the
  // digits to two, after a minus sign when there is one.
  std::string DisplayByFormat(const std::string& formatString) const;

 private:
  foundation::DateTime destTime_;
};

}  // namespace SvcModule::Utility
