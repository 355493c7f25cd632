#pragma once
// The duration watchdog: before a show the manager hands it a limit and a listener for
// the player's answer to its alert. Desktop builds have no plug-in and use the log-only
// dummy; tests put their own in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tollary::Promotion {

class IAdsChecker {
 public:
  virtual ~IAdsChecker() = default;
  virtual void Ready() = 0;
  virtual void SetDurationLimit(int64_t durationMs) = 0;
  virtual void SetDescription(const std::string& desc) = 0;
  // At most one answer per call, possibly on another thread.
  virtual void SetAlertCallback(std::function<void(bool ok)> callback) = 0;
};

class AdsCheckerDummy final : public IAdsChecker {
 public:
  void Ready() override;
  void SetDurationLimit(int64_t durationMs) override;
  void SetDescription(const std::string& desc) override;
  void SetAlertCallback(std::function<void(bool)> callback) override;
};

class AdsChecker {
 public:
  static void Ready();
  static void SetDurationLimit(int64_t durationMs);
  static void SetDescription(const std::string& desc);
  static void SetAlertCallback(std::function<void(bool)> callback);
  // Per App; the dummy unless replaced.
  static void SetInstance(std::shared_ptr<IAdsChecker> instance);
};

}  // namespace Tollary::Promotion
