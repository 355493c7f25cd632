#include "engine/input/Input.h"

#include <string>

#include "engine/core/Console.h"

namespace engine {

namespace {
InputService* Svc() {
  App* app = App::TryCurrent();
  return app ? &app->Service<InputService>() : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  auto* s = Svc();
  return s && s->MouseButtonPressedThisFrame(button);
}
bool Input::GetMouseButton(int button) {
  auto* s = Svc();
  return s && s->MouseButtonHeld(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = Svc();
  return s && s->MouseButtonReleasedThisFrame(button);
}
Vec3 Input::mousePosition() {
  auto* s = Svc();
  return s ? Vec3(s->pointerPosition()) : Vec3{};
}
int Input::touchCount() {
  auto* s = Svc();
  return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = Svc();
  if (!s || index != 0 || s->touchCount() == 0) {
    Console::LogError("Input.GetTouch: no touch with index " + std::to_string(index));
    return {};
  }
  return s->touch();
}
bool Input::GetKeyDown(Key key) {
  auto* s = Svc();
  return s && s->KeyPressedThisFrame(key);
}
bool Input::GetKey(Key key) {
  auto* s = Svc();
  return s && s->KeyHeld(key);
}
bool Input::GetKeyUp(Key key) {
  auto* s = Svc();
  return s && s->KeyReleasedThisFrame(key);
}
bool Input::anyKey() {
  auto* s = Svc();
  return s && s->anyKeyHeld();
}
std::string Input::inputString() {
  auto* s = Svc();
  return s ? s->inputString() : std::string();
}
bool Input::anyKeyDown() {
  auto* s = Svc();
  return s && s->anyKeyPressedThisFrame();
}

}  // namespace engine
