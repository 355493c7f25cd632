#pragma once
// A selectable that announces a click while it is interactable.
#include "engine/input/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // What a click does, for code that presses the button itself.
  void Press();
};

}  // namespace engine::ui
