#include "engine/testing/InputScript.h"

#include "engine/input/InputService.h"
#include "engine/render/Camera.h"

namespace engine::test {

namespace {
InputService& In(TestApp& t) { return t.app().Service<InputService>(); }
}  // namespace

void PointerDown(TestApp& t, Vec2 screenPx) {
  In(t).FeedPointer(screenPx, true);
  t.Step();
}

void PointerMove(TestApp& t, Vec2 screenPx) {
  In(t).FeedPointer(screenPx, In(t).pointerHeld());
  t.Step();
}

void PointerUp(TestApp& t, Vec2 screenPx) {
  In(t).FeedPointer(screenPx, false);
  t.Step();
}

void MouseButtonDown(TestApp& t, int button, Vec2 screenPx) {
  In(t).FeedPointer(screenPx, In(t).pointerHeld());
  In(t).FeedMouseButton(button, true);
  t.Step();
}

void MouseButtonUp(TestApp& t, int button, Vec2 screenPx) {
  In(t).FeedPointer(screenPx, In(t).pointerHeld());
  In(t).FeedMouseButton(button, false);
  t.Step();
}

void SetTouchCount(TestApp& t, int fingers) { In(t).FeedTouchCount(fingers); }

void TypeText(TestApp& t, const std::string& text) {
  In(t).FeedText(text);
  t.Step();
}

void TapScreen(TestApp& t, Vec2 screenPx) {
  PointerDown(t, screenPx);
  PointerUp(t, screenPx);
}

Vec2 WorldToScreen(Vec3 world, Camera* cam) {
  if (!cam) cam = Camera::main();
  if (!cam) return {};
  return cam->WorldToScreenPoint(world).xy();
}

bool TapWorld(TestApp& t, Vec3 world, Camera* cam) {
  if (!cam) cam = Camera::main();
  if (!cam) return false;
  TapScreen(t, cam->WorldToScreenPoint(world).xy());
  return true;
}

void PressKey(TestApp& t, Key key) {
  In(t).FeedKey(key, true);
  t.Step();
  In(t).FeedKey(key, false);
  t.Step();
}

}  // namespace engine::test
