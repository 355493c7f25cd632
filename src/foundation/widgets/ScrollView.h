#pragma once
// A paged drag scroller: dragging over this object's collider moves the item root so
// that the neighbouring page slides in; on release it snaps to the nearest page.
// Pages are the children of the item root, in order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/foundation/core/AtomicEvent.h"

namespace foundation {

class ScrollView : public engine::Component {
 public:
  engine::Ref<engine::Camera> viewCamera;  // the main camera when empty
  bool haveExpendSlot = false;
  engine::Ref<engine::Object> itemRoot;
  std::vector<engine::Ref<engine::Object>> items;
  float margin = 0;
  bool marginLock = true;
  float scrollSensitivity = 1;
  float bounceBackSpeed = 1;
  float bounceBackRate = 0.25f;
  engine::Vec2 defaultDirection{1, 0};
  engine::Ref<engine::Object> targetObject;
  std::string messageScrollBegin, messageScroll, messageScrollEnd;
  AtomicEvent<ScrollView*> onScrollBegin, onScroll, onScrollEnd;
  int32_t currentIndex = 0;
  int32_t targetIndex = 0;
  engine::Vec3 initPosition, rootPosition, downPosition, currentPosition;
  bool buttonDown = false;

  // Creation is the first frame, so that the scene has set the fields first.
  void Start() override;
  void Update() override;

  int32_t GetScrollIndex() const { return currentIndex; }
  // Shows page `index` (clamped to the last page), at once or over `time` seconds.
  void SetScrollIndex(int32_t index, float time = 0);
  void ScrollEnd();

 private:
  void OnPointerDown();
  void OnPointerPress();
  void OnPointerUp();
  // The pointer's world point when it is over this object's collider.
  bool PointerOnCollider(engine::Vec3& worldPoint) const;
  void Send(const std::string& message);
  engine::Object* Item(int32_t index) const;
  bool ItemsUsable() const;
};

}  // namespace foundation
