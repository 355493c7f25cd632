#pragma once
// Only waits: each half lasts its duration and shows nothing.
#include <string>

#include "src/scene/Transition.h"

namespace scene {

class DelayTransition : public Transition {
 public:
  std::string Name() const override { return "Delay"; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;
};

}  // namespace scene
