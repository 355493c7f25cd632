#pragma once
#include <chrono>
#include <mutex>

namespace engine {

// Wall-clock and monotonic time. The game asks the App's clock, never the OS, so tests
// can set the date, the time zone and how time passes.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint UtcNow() const = 0;
  // Offset of local time from UTC at `utc`, in seconds.
  virtual int LocalOffsetSeconds(TimePoint utc) const = 0;
  // Seconds on a steady clock with an arbitrary start.
  virtual double Monotonic() const = 0;
  TimePoint LocalNow() const { auto u = UtcNow(); return u + std::chrono::seconds(LocalOffsetSeconds(u)); }
};

class SystemClock final : public Clock {
 public:
  TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
  int LocalOffsetSeconds(TimePoint utc) const override;
  double Monotonic() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

// A clock that moves only when told to. Thread-safe: workers may read it.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(TimePoint utc = TimePoint(std::chrono::seconds(1798675200)))  // 2027-01-01 00:00:00 UTC
      : utc_(utc) {}
  TimePoint UtcNow() const override { std::lock_guard l(m_); return utc_; }
  int LocalOffsetSeconds(TimePoint) const override { std::lock_guard l(m_); return offset_; }
  double Monotonic() const override { std::lock_guard l(m_); return mono_; }
  void Advance(double seconds) {
    std::lock_guard l(m_);
    mono_ += seconds;
    utc_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
  }
  void SetUtcNow(TimePoint t) { std::lock_guard l(m_); utc_ = t; }
  void SetLocalOffsetSeconds(int s) { std::lock_guard l(m_); offset_ = s; }

 private:
  mutable std::mutex m_;
  TimePoint utc_;
  int offset_ = 0;
  double mono_ = 1000.0;
};

}  // namespace engine
