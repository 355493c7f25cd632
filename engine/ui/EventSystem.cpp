#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPass.h"

namespace engine::ui {

namespace {
constexpr double kDoubleClickSeconds = 0.3;

Object* CommonRoot(Object* a, Object* b) {
  for (Object* x = a; x; x = x->parent())
    for (Object* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(App& app) : app_(app) {
  app_.Service<InputService>();
  hook_ = app_.AddHook(Phase::Input, [this] { Process(); }, kHookOrder);
}

EventSystem::~EventSystem() { app_.RemoveHook(hook_); }

EventSystem* EventSystem::current() {
  App* app = App::TryCurrent();
  return app ? &app->Service<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPx) const {
  std::vector<RaycastResult> hits;
  auto* pass = app_.FindService<UIPass>();
  if (!pass) return hits;
  for (const auto& drawn : pass->drawn()) {
    Canvas* canvas = drawn.canvas.get();
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    Camera* cam = canvas->eventCamera();
    if (cam && !cam->pixelRect().Contains(screenPx)) continue;
    for (auto it = drawn.graphics.rbegin(); it != drawn.graphics.rend(); ++it) {
      Graphic* g = it->get();
      if (!g || g->depth() < 0 || !g->Raycast(screenPx, cam)) continue;
      RaycastResult r;
      r.gameObject = g->gameObject();
      r.graphic = g;
      r.eventCamera = cam;
      r.depth = g->depth();
      r.screenPosition = screenPx;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), screenPx, cam, r.worldPosition);
      hits.push_back(r);
    }
  }
  return hits;
}

RaycastResult EventSystem::RaycastAt(Vec2 screenPx) const {
  auto hits = RaycastAll(screenPx);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject() const {
  auto& in = app_.Service<InputService>();
  return RaycastAt(in.pointerPosition()).isValid();
}

void EventSystem::SetSelectedGameObject(Object* selected, PointerEventData* data) {
  if (selected_.get() == selected) return;
  Object* old = selected_.get();
  selected_ = selected;
  if (old) Execute<IDeselectHandler>(old, [data](IDeselectHandler* h) { h->OnDeselect(data); }, "OnDeselect");
  if (selected) Execute<ISelectHandler>(selected, [data](ISelectHandler* h) { h->OnSelect(data); }, "OnSelect");
}

void EventSystem::HandlePointerExitAndEnter(Object* newEnter) {
  auto exit = [this](Object* o) {
    Execute<IPointerExitHandler>(o, [this](IPointerExitHandler* h) { h->OnPointerExit(data_); }, "OnPointerExit");
  };
  if (!newEnter || !data_.pointerEnter) {
    auto leaving = hovered_;
    hovered_.clear();
    for (auto& o : leaving)
      if (o) exit(o.get());
    if (!newEnter) {
      data_.pointerEnter = nullptr;
      return;
    }
  }
  if (data_.pointerEnter.get() == newEnter) return;
  Object* old = data_.pointerEnter.get();
  Object* common = CommonRoot(old, newEnter);
  for (Object* t = old; t && t != common; t = t->parent()) {
    exit(t);
    std::erase_if(hovered_, [t](const Ref<Object>& h) { return h.get() == t; });
  }
  data_.pointerEnter = newEnter;
  for (Object* t = newEnter; t && t != common; t = t->parent()) {
    Execute<IPointerEnterHandler>(t, [this](IPointerEnterHandler* h) { h->OnPointerEnter(data_); }, "OnPointerEnter");
    hovered_.emplace_back(t);
  }
}

void EventSystem::Press() {
  Object* hit = data_.pointerCurrentRaycast.gameObject.get();
  data_.eligibleForClick = true;
  data_.delta = {};
  data_.dragging = false;
  data_.useDragThreshold = true;
  data_.pressPosition = data_.position;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  if (Object* sel = selected_.get(); sel && GetEventHandler<ISelectHandler>(hit) != sel) SetSelectedGameObject(nullptr, &data_);
  HandlePointerExitAndEnter(hit);
  Object* pressed = ExecuteHierarchy<IPointerDownHandler>(
      hit, [this](IPointerDownHandler* h) { h->OnPointerDown(data_); }, "OnPointerDown");
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
  double now = app_.time().unscaledTime;
  if (pressed && pressed == data_.pointerPress.get() && now - data_.clickTime < kDoubleClickSeconds)
    ++data_.clickCount;
  else
    data_.clickCount = 1;
  data_.clickTime = now;
  data_.pointerPress = pressed;
  data_.rawPointerPress = hit;
  data_.pointerDrag = GetEventHandler<IDragHandler>(hit);
  if (Object* drag = data_.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(
        drag, [this](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(data_); },
        "OnInitializePotentialDrag");
}

void EventSystem::Drag() {
  Object* drag = data_.pointerDrag.get();
  if (!drag || !data_.IsPointerMoving()) return;
  if (!data_.dragging) {
    Vec2 moved = data_.position - data_.pressPosition;
    float threshold = data_.useDragThreshold ? pixelDragThreshold : 0;
    if (Vec2::Dot(moved, moved) >= threshold * threshold) {
      Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler* h) { h->OnBeginDrag(data_); }, "OnBeginDrag");
      data_.dragging = true;
    }
  }
  if (!data_.dragging) return;
  if (Object* press = data_.pointerPress.get(); press != drag) {
    if (press) Execute<IPointerUpHandler>(press, [this](IPointerUpHandler* h) { h->OnPointerUp(data_); }, "OnPointerUp");
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
  }
  if (Object* d = data_.pointerDrag.get())
    Execute<IDragHandler>(d, [this](IDragHandler* h) { h->OnDrag(data_); }, "OnDrag");
}

void EventSystem::Release() {
  Object* press = data_.pointerPress.get();
  if (press) Execute<IPointerUpHandler>(press, [this](IPointerUpHandler* h) { h->OnPointerUp(data_); }, "OnPointerUp");
  Object* clickHandler = GetEventHandler<IPointerClickHandler>(data_.pointerCurrentRaycast.gameObject.get());
  press = data_.pointerPress.get();
  if (press && press == clickHandler && data_.eligibleForClick)
    Execute<IPointerClickHandler>(press, [this](IPointerClickHandler* h) { h->OnPointerClick(data_); },
                                  "OnPointerClick");
  data_.eligibleForClick = false;
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  if (Object* drag = data_.pointerDrag.get(); drag && data_.dragging)
    Execute<IEndDragHandler>(drag, [this](IEndDragHandler* h) { h->OnEndDrag(data_); }, "OnEndDrag");
  data_.dragging = false;
  data_.pointerDrag = nullptr;
  HandlePointerExitAndEnter(nullptr);
}

void EventSystem::Process() {
  auto& in = app_.Service<InputService>();
  Vec2 pos = in.pointerPosition();
  data_.delta = tracking_ ? pos - lastPosition_ : Vec2{};
  data_.position = pos;
  lastPosition_ = pos;
  if (in.pointerPressedThisFrame()) {
    data_.pointerCurrentRaycast = RaycastAt(pos);
    Press();
    tracking_ = true;
    return;
  }
  if (!tracking_) return;
  data_.pointerCurrentRaycast = RaycastAt(pos);
  if (in.pointerHeld() && !in.pointerReleasedThisFrame()) {
    HandlePointerExitAndEnter(data_.pointerCurrentRaycast.gameObject.get());
    Drag();
    return;
  }
  tracking_ = false;
  Release();
}

}  // namespace engine::ui
