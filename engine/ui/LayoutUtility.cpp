#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

namespace {
template <class Get>
float Property(const RectTransform* rect, float fallback, Get get) {
  if (!rect) return fallback;
  float best = fallback;
  int priority = -0x7fffffff;
  bool any = false;
  for (auto& c : rect->gameObject()->components()) {
    if (!c->isActiveAndEnabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e) continue;
    float v = get(*e);
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (!any || p > priority) {
      best = v;
      priority = p;
      any = true;
    } else if (p == priority && v > best) {
      best = v;
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, 0, [](const ILayoutElement& e) { return e.minWidth(); })
                   : Property(rect, 0, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float pref = axis == 0 ? Property(rect, 0, [](const ILayoutElement& e) { return e.preferredWidth(); })
                         : Property(rect, 0, [](const ILayoutElement& e) { return e.preferredHeight(); });
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, 0, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                   : Property(rect, 0, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (!rect) return true;
  for (auto& c : rect->gameObject()->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get()); i && i->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine::ui
