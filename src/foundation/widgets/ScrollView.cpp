#include "src/foundation/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/tween/Tween.h"

namespace foundation {

using engine::Vec3;

namespace {
float Length2D(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot2D(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y; }
Vec3 Unit2D(Vec3 v) {
  float l = Length2D(v);
  return l > 0 ? Vec3(v.x / l, v.y / l, 0) : Vec3();
}
}  // namespace

void ScrollView::Start() {
  if (!itemRoot) {
    engine::Console::LogWarning("ScrollView : no item root, the scroller stays still");
  } else {
    if (itemRoot->parent() != gameObject()) engine::Console::LogWarning("Item Root's Parent must be ScrollView!!!");
    if (itemRoot->transform().localScale() != Vec3(1, 1, 1))
      engine::Console::LogWarning("Item Root's Scale must be (1, 1, 1)!!!");
    for (const auto& item : items)
      if (item && item->parent() != itemRoot.get())
        engine::Console::LogWarning("Scroll Items Root's Parent must be ItemRoot!!!");
    initPosition = itemRoot->transform().localPosition();
  }
  if (!viewCamera) viewCamera = engine::Camera::main();
  SetScrollIndex(currentIndex, 0);
}

engine::Object* ScrollView::Item(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
  return items[static_cast<size_t>(index)].get();
}

bool ScrollView::ItemsUsable() const {
  if (items.empty() || !itemRoot) return false;
  for (const auto& item : items)
    if (!item) return false;  // a destroyed page: nothing to scroll to safely
  return true;
}

void ScrollView::Update() {
  if (engine::Time::timeScale() == 0 || engine::Time::deltaTime() == 0) return;
  engine::Camera* cam = viewCamera.get();
  if (!cam || !cam->gameObject()->activeInHierarchy() || !cam->enabled()) return;
  auto* collider = GetComponent<engine::BoxCollider>();
  if (!collider || !collider->enabled()) return;

  if (engine::Input::GetMouseButtonDown(0) && !buttonDown) {
    buttonDown = true;
    OnPointerDown();
  }
  if (engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonUp(0) && buttonDown) OnPointerPress();
  if (engine::Input::GetMouseButtonUp(0) && buttonDown) {
    buttonDown = false;
    OnPointerUp();
  }
}

bool ScrollView::PointerOnCollider(Vec3& worldPoint) const {
  engine::Camera* cam = viewCamera.get();
  auto* collider = GetComponent<engine::BoxCollider>();
  if (!cam || !collider) return false;
  Vec3 screen = engine::Input::mousePosition();
  for (const auto& hit : engine::Physics::RaycastAll(*cam, {screen.x, screen.y})) {
    if (hit.collider == collider) {
      worldPoint = hit.point;
      return true;
    }
  }
  return false;
}

void ScrollView::Send(const std::string& message) {
  if (targetObject && !message.empty()) targetObject->SendMessage(message, std::any(gameObject()));
}

void ScrollView::OnPointerDown() {
  Vec3 point;
  if (!PointerOnCollider(point) || !itemRoot) return;
  engine::tween::CompleteTarget(itemRoot.get());
  marginLock = true;
  downPosition = point;
  rootPosition = itemRoot->transform().localPosition();
  Send(messageScrollBegin);
  onScrollBegin.Raise(this);
}

void ScrollView::OnPointerPress() {
  Vec3 point;
  if (!PointerOnCollider(point) || !itemRoot) return;
  currentPosition = point;
  Vec3 drag((currentPosition.x - downPosition.x) * scrollSensitivity,
            (currentPosition.y - downPosition.y) * scrollSensitivity, 0);
  if (drag.x * drag.x + drag.y * drag.y < 1e-10f) return;
  const float len = Length2D(drag);
  if (len > margin) {
    if (marginLock) {
      Send(messageScroll);
      onScroll.Raise(this);
    }
    marginLock = false;
  } else if (marginLock) {
    return;
  }

  if (!ItemsUsable()) return;
  const int32_t last = static_cast<int32_t>(items.size()) - 1;
  currentIndex = std::clamp(currentIndex, 0, last);
  engine::Object* item = Item(currentIndex);
  const Vec3 itemPos = item->transform().localPosition();

  int32_t target = targetIndex;
  if (items.size() > 1) {
    if (currentIndex == 0) {
      target = 1;
    } else if (currentIndex == last) {
      target = last - 1;
    } else {
      Vec3 u = drag / len;
      Vec3 dPrev = Unit2D(Item(currentIndex - 1)->transform().localPosition() - itemPos);
      Vec3 dNext = Unit2D(Item(currentIndex + 1)->transform().localPosition() - itemPos);
      target = Length2D(u + dNext) > Length2D(u + dPrev) ? currentIndex - 1 : currentIndex + 1;
    }
    targetIndex = target;
  }
  engine::Object* targetItem = Item(target);
  if (!targetItem) return;

  Vec3 direction;
  if (target == currentIndex) {
    Vec3 def(defaultDirection.x, defaultDirection.y, 0);
    direction = Dot2D(def, drag) > 0 ? -def : def;
  } else {
    direction = itemPos - targetItem->transform().localPosition();
    direction.z = 0;
  }
  const Vec3 dir = Unit2D(direction);
  const float dist = Length2D(direction);

  float m = Dot2D(dir, drag / len);
  if (std::fabs(m) < 0.5f) return;
  if (m < 0) m *= 0.5f;  // against the page direction: half rate

  itemRoot->transform().SetLocalPosition(rootPosition + dir * (len * m));

  if (len > dist && m > 0) {
    SetScrollIndex(targetIndex, 0);
    downPosition = point;
    rootPosition = itemRoot->transform().localPosition();
  }
}

void ScrollView::OnPointerUp() {
  if (!ItemsUsable()) return;
  const int32_t last = static_cast<int32_t>(items.size()) - 1;
  engine::Object* current = Item(std::clamp(currentIndex, 0, last));
  engine::Object* target = Item(std::clamp(targetIndex, 0, last));
  Vec3 d = current->transform().localPosition() - target->transform().localPosition();
  Vec3 drag((currentPosition.x - downPosition.x) * scrollSensitivity,
            (currentPosition.y - downPosition.y) * scrollSensitivity, 0);
  int32_t page = Dot2D(d, drag) > 0 && Length2D(drag) > Length2D(d) * bounceBackRate ? targetIndex : currentIndex;
  page = std::clamp(page, 0, last);
  float duration = 0;
  if (bounceBackSpeed > 0) {
    Vec3 away = itemRoot->transform().localPosition() - initPosition + Item(page)->transform().localPosition();
    duration = std::sqrt(away.Length()) / bounceBackSpeed;
  }
  SetScrollIndex(page, duration);
}

void ScrollView::SetScrollIndex(int32_t index, float time) {
  if (itemRoot) engine::tween::CompleteTarget(itemRoot.get());
  const int32_t last = static_cast<int32_t>(items.size()) - 1;
  int32_t page = std::max(0, std::min(index, last));
  if (page != currentIndex) {
    Send(messageScroll);
    onScroll.Raise(this);
  }
  currentIndex = targetIndex = page;
  if (!ItemsUsable()) return;

  const Vec3 r = itemRoot->transform().position();
  const Vec3 q = Item(page)->transform().position();
  Vec3 to;
  to.x = initPosition.x + r.x - q.x;
  to.y = initPosition.y + r.y - q.y;
  if (haveExpendSlot) to.y -= 2;
  if ((to.y > 10 || page >= 1) && to.x >= 0) to.y += 1;
  to.z = initPosition.z + r.z - q.z;

  if (time <= 0) {
    itemRoot->transform().SetLocalPosition(to);
    ScrollEnd();
    return;
  }
  engine::Ref<ScrollView> self(this);
  engine::tween::DOLocalMove(itemRoot->transform(), to, time)
      .SetEase(engine::tween::Ease::InOutCubic)
      .OnComplete([self] {
        if (self) self->ScrollEnd();
      });
}

void ScrollView::ScrollEnd() {
  Send(messageScrollEnd);
  onScrollEnd.Raise(this);
}

}  // namespace foundation
