#include "src/analytics/actionevent/ActionEventCV30Base.h"

#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"

namespace analytics {

using SvcPlatform::Diagnostics::Debugger;

void ActionEventCV30Base::Start() {
  if (!IsTimeout()) SetRelatedEvent();
}

ActionEventBase* ActionEventCV30Base::relatedEvent() {
  if (!relatedEvent_) relatedEvent_ = ActionEventManager::GetActionEvent(RelatedEventKey());
  return relatedEvent_;
}

void ActionEventCV30Base::SetRelatedEvent() {
  relatedEvent_ = ActionEventManager::GetActionEvent(RelatedEventKey());
  if (!relatedEvent_ || subscription_) return;
  // Both live in the registry for the whole run, so the twin outlives the subscription.
  subscription_ = relatedEvent_->OnChangeValue.Subscribe(
      [this](const std::string& key, int value) { OnChangeRelatedEvent(key, value); });
}

int ActionEventCV30Base::BoundaryForSend() {
  if (config_) return config_->cv30BoundaryValue;
  Debugger::Verbose("ActionEventCV30Base::BoundaryForSend _ config is null");
  ActionEventBase* related = relatedEvent();
  return related ? related->FirstPostfixValue() : 0;
}

void ActionEventCV30Base::OnChangeRelatedEvent(const std::string&, int value) {
  if (!IsTimeout() && value >= BoundaryForSend()) SetValue(1);
}

}  // namespace analytics
