#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

bool Walkable(const Object* o) { return o && o->activeInHierarchy() && RectTransform::Of(o); }

template <class Fn>
void ForEachLive(const Object* o, Fn&& fn) {
  for (auto& c : o->components())
    if (c->isActiveAndEnabled() && !c->isDestroying()) fn(c.get());
}

void Calculate(Object* o, bool vertical) {
  for (Transform* child : o->transform().children())
    if (Walkable(child->gameObject())) Calculate(child->gameObject(), vertical);
  ForEachLive(o, [vertical](Component* c) {
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
      if (vertical)
        e->CalculateLayoutInputVertical();
      else
        e->CalculateLayoutInputHorizontal();
    }
  });
}

void Control(Object* o, bool vertical) {
  auto run = [vertical](ILayoutController* lc) {
    if (vertical)
      lc->SetLayoutVertical();
    else
      lc->SetLayoutHorizontal();
  };
  std::vector<ILayoutController*> others;
  ForEachLive(o, [&](Component* c) {
    if (auto* self = dynamic_cast<ILayoutSelfController*>(c))
      run(self);
    else if (auto* lc = dynamic_cast<ILayoutController*>(c))
      others.push_back(lc);
  });
  for (ILayoutController* lc : others) run(lc);
  // A controller may add or hide children: walk what is there now.
  std::vector<Object*> children;
  for (Transform* child : o->transform().children()) children.push_back(child->gameObject());
  for (Object* child : children)
    if (Walkable(child)) Control(child, vertical);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !Walkable(root->gameObject())) return;
  Object* o = root->gameObject();
  Calculate(o, false);
  Control(o, false);
  Calculate(o, true);
  Control(o, true);
}

}  // namespace engine::ui
