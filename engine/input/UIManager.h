#pragma once
// Turns the primary pointer into interface item events each frame, right after input
// is read. A press is decided by the cameras from the highest depth down: the first
// camera whose ray hits any collider it sees (its viewport holds the point, the
// collider's layer is in its culling mask) decides, and its nearest collider is the
// one pressed. When that collider's object (or a parent) has a UIItem, the item is
// pressed; otherwise (a curtain, a blocker) the press is swallowed.
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class UIItem;
class BoxCollider;

class UIManager final : public AppService {
 public:
  explicit UIManager(App& app);
  ~UIManager() override;

  // The item a press at this screen point would reach, or nullptr (nothing hit, or
  // swallowed by a collider without an item).
  UIItem* ItemAt(Vec2 screenPx) const;
  // The collider a press at this point lands on, item or not.
  BoxCollider* ColliderAt(Vec2 screenPx) const;
  UIItem* pressedItem() const { return pressed_.get(); }
  // Ends the press under way as if the pointer had slid off (OnUp) and forgets it, so
  // the release makes no click: a swipe that began on an item takes the pointer over.
  void CancelPress();

 private:
  void Dispatch();

  App& app_;
  int hook_ = 0;
  Ref<UIItem> pressed_;
};

}  // namespace engine
