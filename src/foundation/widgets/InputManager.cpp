#include "src/foundation/widgets/InputManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/foundation/ext/Define.h"

namespace foundation {

double InputManager::Now() { return engine::Time::realtimeSinceStartup(); }

void InputManager::Update() {
  if (engine::Time::timeScale() <= 0) return;
  PointerStep();
  if (CheckAndroidEscapeKeyState()) onEscape.Raise();
}

void InputManager::PointerStep() {
  if (engine::Input::touchCount() < 1) return;
  const engine::Vec3 p0 = mousePosition;
  auto touchPosition = [] {
    engine::Vec2 p = engine::Input::GetTouch(0).position;
    return engine::Vec3(p.x, p.y, 0);
  };
  if (engine::Input::GetMouseButtonDown(0) && !buttonDown) {
    buttonDown = true;
    mousePosition = touchPosition();
    onMouseDown.Raise(mousePosition);
  }
  if (engine::Input::GetMouseButtonUp(0) && buttonDown) {
    buttonDown = false;
    mousePosition = touchPosition();
    onMouseUp.Raise(mousePosition);
  }
  if (engine::Input::GetMouseButton(0) && buttonDown) {
    onMousePress.Raise(mousePosition);
    mousePosition = touchPosition();
    engine::Vec3 d = p0 - engine::Input::mousePosition();
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) onMouseDrag.Raise(mousePosition);
  }
}

bool InputManager::CheckAndroidEscapeKeyState() {
  if (!SvcModule::Utility::Define::IS_ANDROID && !SvcModule::Utility::Define::IS_EDITOR) return false;
  if (!engine::Input::GetKeyUp(engine::Key::Escape)) return false;
  if (Now() - timeEscape <= timeEscapeInterval) return false;
  timeEscape = Now();
  return true;
}

void InputManager::ResetAndroidEscapeKeyState() { timeEscape = Now(); }

}  // namespace foundation
