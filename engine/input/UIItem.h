#pragma once
// A touchable interface item. Its object (or a child) carries the BoxCollider that
// pointer rays hit; the UI manager turns presses into the item's events:
//   OnDown    the pointer went down on the item (or came back onto it while held)
//   OnUp      the press ended: the pointer went up over the item, or slid off it
//   OnClick   the pointer went up over the item it went down on
//   OnRelease the pointer went up after pressing this item, wherever it is
// Each has a twin carrying the item (OnDownUIItem ...), fired right after it.
#include "engine/core/Component.h"
#include "engine/input/UIEvent.h"

namespace engine {

class UIItem : public Component {
 public:
  UIEvent<> OnDown, OnUp, OnClick, OnRelease;
  UIEvent<UIItem*> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem;

  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;

  // Driven by the UI manager; public so that tools can drive an item directly.
  void Press();            // becomes pressed: OnDown
  void Exit();             // stops being pressed while the pointer is held: OnUp
  void Up(bool overItem);  // pointer went up: OnUp (when pressed), OnClick (when over)
  void Release();          // OnRelease

 private:
  void Fire(UIEvent<>& plain, UIEvent<UIItem*>& withItem);
  bool pressed_ = false;
};

}  // namespace engine
