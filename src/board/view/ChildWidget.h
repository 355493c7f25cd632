#pragma once
// Widgets a view attaches to itself: made by the widget factory, parented to the view at a
// fixed local place with scale 1, and destroyed with it or when the view no longer needs them.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/scene/Widget.h"

namespace board {

// nullptr when the factory could not make it (it has logged why).
template <class W>
W* AttachWidget(engine::Component& owner, engine::Vec3 localPosition) {
  W* widget = scene::Widget::Create<W>();
  if (!widget) return nullptr;
  engine::Transform& t = widget->gameObject()->transform();
  t.SetParent(&owner.transform(), false);
  t.SetLocalPosition(localPosition);
  t.SetLocalEulerAngles({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  return widget;
}

template <class W>
void DestroyWidget(engine::Ref<W>& widget) {
  if (W* w = widget.get()) engine::Object::Destroy(w->gameObject());
  widget.reset();
}

// Keeps `widget` while it is `wanted` (made at `localPosition` when missing) and destroys
// it otherwise; the widget when it is there.
template <class W>
W* KeepWidget(engine::Component& owner, bool wanted, engine::Ref<W>& widget, engine::Vec3 localPosition) {
  if (!wanted) {
    DestroyWidget(widget);
    return nullptr;
  }
  if (!widget) widget = AttachWidget<W>(owner, localPosition);
  return widget.get();
}

}  // namespace board
