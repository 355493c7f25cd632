#pragma once
// The CV30 twin of a counter: within a day of the install it sends its own key once
// (parameter 1) when the watched counter reaches a boundary, the remote configuration's
// value for the twin or else the watched counter's first threshold.
#include <string>
#include <vector>

#include "src/analytics/actionevent/ActionEventBase.h"

namespace analytics {

class ActionEventCV30Base : public ActionEventBase {
 public:
  ActionEventType Type() const override { return ActionEventType::INST; }
  CallResponsibility Responsibility() const override { return CallResponsibility::PLATFORM; }
  bool UseInterpolation() const override { return false; }
  bool UseFitToAllowedPostfix() const override { return false; }
  bool UsePostfix() const override { return false; }
  bool UseSendWithOnChangeValue() const override { return false; }
  const std::vector<int>& AllowedPostfixes() const override { return allowedPostfixes_; }
  // Hooks onto the watched counter unless the twin's day is over.
  void Start() override;
  virtual std::string RelatedEventKey() const = 0;

  // The watched counter, looked up on first need; none while it is not registered.
  ActionEventBase* relatedEvent();
  void SetRelatedEvent();
  int BoundaryForSend();
  void OnChangeRelatedEvent(const std::string& key, int value);

 private:
  std::vector<int> allowedPostfixes_;
  ActionEventBase* relatedEvent_ = nullptr;
  int subscription_ = 0;
};

}  // namespace analytics
