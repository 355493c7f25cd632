#pragma once
// Turns the object a quarter round about z over `animateSec`, again and again, while it
// is active.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace scene {

class AnimateShine : public engine::Component {
 public:
  float animateSec = 8;

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine CoAnimateShine();

 private:
  engine::RoutineHandle routine_;
};

}  // namespace scene
