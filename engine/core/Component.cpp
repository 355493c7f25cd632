#include "engine/core/Component.h"

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  bool wasActive = isActiveAndEnabled();
  enabled_ = enabled;
  bool nowActive = isActiveAndEnabled();
  if (wasActive != nowActive && object_) object_->world_->OnComponentActiveChanged(this, nowActive);
}

std::any Component::SendMessage(const std::string& message, const std::any& arg, SendMessageOptions options) const {
  return object_->SendMessage(message, arg, options);
}

std::any Component::Receive(const std::string& message, const std::any& arg) {
  auto it = handlers_.find(message);
  if (it == handlers_.end()) return {};
  auto handler = it->second;  // a handler may replace itself while running
  return handler(arg);
}

void Component::ReportBadArgument(const std::string& message, const char* expected, const std::any& got) {
  Console::LogError("SendMessage " + message + ": argument of type " + got.type().name() + " where " + expected +
                    " was expected");
}

}  // namespace engine
