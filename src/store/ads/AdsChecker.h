#pragma once
// The duration watchdog: before a show the manager hands it a limit and a listener for
// the player's answer to its alert. The Android runtime uses the maker's plug-in
// (AdsCheckerAndroid); elsewhere the log-only dummy stands in; tests may put their own in.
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
  // Per App, chosen by the runtime when first used; null puts that choice back.
  static void SetInstance(std::shared_ptr<IAdsChecker> instance);
};

}  // namespace Tollary::Promotion
