#include "src/scene/EscapeButtonHandler.h"

#include "engine/input/Input.h"

namespace SvcModule::Core {

void EscapeButtonHandler::PushListener(IEscapeListener* handler) { listeners_.push_back(handler); }

void EscapeButtonHandler::PopListener() {
  if (!listeners_.empty()) listeners_.pop_back();
}

void EscapeButtonHandler::Insert(int i, IEscapeListener* handler) {
  if (i < 0 || i > static_cast<int>(listeners_.size())) return;
  listeners_.insert(listeners_.begin() + i, handler);
}

void EscapeButtonHandler::Remove(int i) {
  if (i < 0 || i >= static_cast<int>(listeners_.size())) return;
  listeners_.erase(listeners_.begin() + i);
}

void EscapeButtonHandler::ClearListeners() { listeners_.clear(); }

void EscapeButtonHandler::Update() {
  if (lockCount > 0 || listeners_.empty()) return;
  if (!engine::Input::GetKeyUp(engine::Key::Escape)) return;
  if (IEscapeListener* last = listeners_.back()) last->OnEscape();
}

}  // namespace SvcModule::Core
