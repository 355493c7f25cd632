#include "engine/input/UIItem.h"

#include <exception>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/input/UIManager.h"

namespace engine {

void UIItem::Awake() {
  if (App* app = App::TryCurrent()) app->Service<UIManager>();
}

void UIItem::OnDisable() { pressed_ = false; }

void UIItem::Fire(UIEvent<>& plain, UIEvent<UIItem*>& withItem) {
  Ref<UIItem> self(this);
  // A handler's fault is logged and the frame goes on, as the engine's own dispatch does.
  try {
    plain.Invoke();
  } catch (const std::exception& e) {
    Console::LogException(std::string("UIItem ") + (self ? name() : "?") + ": " + e.what());
  }
  if (!self) return;
  try {
    withItem.Invoke(this);
  } catch (const std::exception& e) {
    Console::LogException(std::string("UIItem ") + (self ? name() : "?") + ": " + e.what());
  }
}

void UIItem::Press() {
  if (pressed_) return;
  pressed_ = true;
  Fire(OnDown, OnDownUIItem);
}

void UIItem::Exit() {
  if (!pressed_) return;
  pressed_ = false;
  Fire(OnUp, OnUpUIItem);
}

void UIItem::Up(bool overItem) {
  Ref<UIItem> self(this);
  bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed) Fire(OnUp, OnUpUIItem);
  if (self && overItem && isActiveAndEnabled()) Fire(OnClick, OnClickUIItem);
}

void UIItem::Release() { Fire(OnRelease, OnReleaseUIItem); }

}  // namespace engine
