#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutElement::Awake() { RectTransform::Ensure(gameObject()); }

}  // namespace engine::ui
