#include "src/scene/ui/ButtonGraphics.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace SvcModule {

using engine::ui::Graphic;

const std::vector<engine::Ref<Graphic>>& ButtonGraphics::graphics() {
  if (!_collected && targetGraphic) {
    _collected = true;
    for (Graphic* g : targetGraphic->gameObject()->GetComponentsInChildren<Graphic>()) _graphics.emplace_back(g);
  }
  return _graphics;
}

void ButtonGraphics::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  engine::Color color;
  switch (state) {
    case SelectionState::Normal: color = colors.normalColor; break;
    case SelectionState::Highlighted: color = colors.highlightedColor; break;
    case SelectionState::Pressed: color = colors.pressedColor; break;
    case SelectionState::Disabled: color = colors.disabledColor; break;
    default: color = engine::Color(0, 0, 0, 1); break;
  }
  if (!gameObject()->activeInHierarchy() || transition != Transition::ColorTint) return;
  for (auto& g : graphics())
    if (g) g->CrossFadeColor(color, instant ? 0 : colors.fadeDuration, true, true);
}

}  // namespace SvcModule
