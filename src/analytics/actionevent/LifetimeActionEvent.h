#pragma once
// The shape of the lifetime counters: never time out, send every change with its value,
// and send each threshold passed, in order (or, with fitting, only the largest reached).
#include <optional>
#include <string>
#include <vector>

#include "src/analytics/actionevent/ActionEventBase.h"

namespace analytics {

class LifetimeActionEvent : public ActionEventBase {
 public:
  ActionEventType Type() const override { return ActionEventType::LT; }
  CallResponsibility Responsibility() const override { return responsibility_; }
  std::string Key() const override { return key_; }
  bool UseSendWithOnChangeValue() const override { return true; }
  bool UseInterpolation() const override { return true; }
  bool UseFitToAllowedPostfix() const override { return fit_; }
  bool UsePostfix() const override { return true; }
  const std::vector<int>& AllowedPostfixes() const override { return allowedPostfixes_; }

  // first, first + step, ... last.
  static std::vector<int> Steps(int first, int step, int last);

 protected:
  LifetimeActionEvent(std::string key, CallResponsibility responsibility, std::vector<int> allowedPostfixes, bool fit = false,
                      std::optional<std::string> description = std::nullopt);

 private:
  std::string key_;
  CallResponsibility responsibility_;
  std::vector<int> allowedPostfixes_;
  bool fit_;
};

}  // namespace analytics
