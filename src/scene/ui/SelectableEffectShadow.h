#pragma once
// Pushes the shadows under a button's target graphic down to nothing while the button
// is held under the pointer, and raises them back when it is released or the pointer
// leaves. Each shadow moves by its own routine, one frame at a time, over the
// selectable's fade duration (scaled by how far it has left to go).
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Selectable;
class Shadow;
}  // namespace engine::ui

namespace SvcModule {

class SelectableEffectShadow : public engine::Component,
                               public engine::ui::IPointerEnterHandler,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler,
                               public engine::ui::IPointerExitHandler {
 public:
  bool hovered() const { return _hovered; }
  bool pressed() const { return _pressed; }

  void ResetDistance();

  void Awake() override;
  void OnEnable() override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 private:
  void LookUp();
  void StartDown();
  void StartUp();
  engine::Routine CoDown(engine::Ref<engine::ui::Shadow> shadow);
  engine::Routine CoUp(engine::Ref<engine::ui::Shadow> shadow);
  float FadeDuration() const;
  static bool Holds(const std::vector<engine::ui::Shadow*>& list, engine::ui::Shadow* s);

  bool _hovered = false, _pressed = false;
  std::vector<engine::ui::Shadow*> _upTweens, _downTweens;
  std::map<engine::ui::Shadow*, engine::Vec2> _baseDistances;
  engine::Ref<engine::ui::Selectable> _selectable;
  std::vector<engine::Ref<engine::ui::Shadow>> _shadows;
  bool _looked = false;
};

}  // namespace SvcModule
