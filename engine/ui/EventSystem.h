#pragma once
// Turns the primary pointer into interface events, each frame right after input is
// read (and after the sprite toolkit's items had theirs). What the pointer is over is
// the topmost graphic that takes raycasts, through the root canvases from the topmost
// down. Touch semantics: the pointer is only over something while it is down, so a
// release also exits.
//
// A press sends down to the first object from the hit upwards that takes it (or, when
// none does, marks the first that takes clicks as pressed) and initialize-potential-
// drag to the first that takes drags. Moving farther than pixelDragThreshold from the
// press begins the drag; from then on the pressed object gets its up at once and no
// click. The release sends up, then click when it ends over the object pressed, then
// end-drag, then the exits.
#include <functional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class EventSystem final : public AppService {
 public:
  static constexpr int kHookOrder = -850;  // after the toolkit's item dispatch

  explicit EventSystem(App& app);
  ~EventSystem() override;
  // That of the current App, made on first use; nullptr without an App.
  static EventSystem* current();

  float pixelDragThreshold = 10;

  // The topmost graphic under the screen point, and every one, topmost first.
  RaycastResult RaycastAt(Vec2 screenPx) const;
  std::vector<RaycastResult> RaycastAll(Vec2 screenPx) const;
  // Whether the pointer is over an interface graphic now.
  bool IsPointerOverGameObject() const;
  const PointerEventData& pointer() const { return data_; }

  Object* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (each told, when it listens).
  void SetSelectedGameObject(Object* selected, PointerEventData* data = nullptr);

  // Calls `fn` on every active component of `target` with interface H; false when none.
  template <class H>
  static bool Execute(Object* target, const std::function<void(H*)>& fn, const char* what = "interface event");
  // The first object from `from` upwards with an active H, or nullptr.
  template <class H>
  static Object* GetEventHandler(Object* from);
  // Execute on the first object from `from` upwards that has H; that object, or nullptr.
  template <class H>
  static Object* ExecuteHierarchy(Object* from, const std::function<void(H*)>& fn,
                                  const char* what = "interface event");

 private:
  void Process();
  void HandlePointerExitAndEnter(Object* newEnter);
  void Press();
  void Drag();
  void Release();

  App& app_;
  int hook_ = 0;
  PointerEventData data_;
  std::vector<Ref<Object>> hovered_;
  Ref<Object> selected_;
  bool tracking_ = false;  // a press we saw is under way
  Vec2 lastPosition_;
};

template <class H>
bool EventSystem::Execute(Object* target, const std::function<void(H*)>& fn, const char* what) {
  if (!target) return false;
  std::vector<Ref<Component>> receivers;
  for (auto& c : target->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->isDestroying()) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    CallbackGuard::Run(c, what, [&] { fn(dynamic_cast<H*>(c)); });
  }
  return !receivers.empty();
}

template <class H>
Object* EventSystem::GetEventHandler(Object* from) {
  for (Object* o = from; o; o = o->parent())
    for (auto& c : o->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->isDestroying()) return o;
  return nullptr;
}

template <class H>
Object* EventSystem::ExecuteHierarchy(Object* from, const std::function<void(H*)>& fn, const char* what) {
  Object* target = GetEventHandler<H>(from);
  if (target) Execute<H>(target, fn, what);
  return target;
}

}  // namespace engine::ui
