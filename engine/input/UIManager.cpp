#include "engine/input/UIManager.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputService.h"
#include "engine/input/Physics.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
constexpr int kDispatchHookOrder = -900;  // right after InputService has read the frame
}

UIManager::UIManager(App& app) : app_(app) {
  app_.Service<InputService>();
  hook_ = app_.AddHook(Phase::Input, [this] { Dispatch(); }, kDispatchHookOrder);
}

UIManager::~UIManager() { app_.RemoveHook(hook_); }

BoxCollider* UIManager::ColliderAt(Vec2 screenPx) const {
  auto cameras = Camera::AllCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    Camera* cam = *it;
    if (!cam->pixelRect().Contains(screenPx)) continue;
    if (auto hit = Physics::Raycast(*cam, screenPx, cam->cullingMask)) return hit->collider;
  }
  return nullptr;
}

UIItem* UIManager::ItemAt(Vec2 screenPx) const {
  BoxCollider* c = ColliderAt(screenPx);
  if (!c) return nullptr;
  for (Object* o = c->gameObject(); o; o = o->parent())
    for (UIItem* item : o->GetComponents<UIItem>())
      if (item->isActiveAndEnabled() && !item->isDestroying()) return item;
  return nullptr;
}

void UIManager::CancelPress() {
  Ref<UIItem> item = pressed_;
  pressed_ = nullptr;
  if (item) item->Exit();
}

void UIManager::Dispatch() {
  auto& in = app_.Service<InputService>();
  Vec2 pos = in.pointerPosition();

  if (in.pointerPressedThisFrame()) {
    pressed_ = ItemAt(pos);
    if (UIItem* item = pressed_.get()) item->Press();
    return;
  }
  UIItem* item = pressed_.get();
  if (!item) return;
  if (in.pointerReleasedThisFrame()) {
    bool over = ItemAt(pos) == item;
    Ref<UIItem> keep(item);
    pressed_ = nullptr;
    item->Up(over);
    if (keep) item->Release();
    return;
  }
  if (in.pointerHeld()) {
    // Sliding off ends the press (OnUp); sliding back on starts it again (OnDown).
    bool over = ItemAt(pos) == item;
    if (!over && item->isPressed()) item->Exit();
    else if (over && !item->isPressed()) item->Press();
  } else {
    pressed_ = nullptr;  // the pointer went away without a release we saw
  }
}

}  // namespace engine
