#pragma once
// Fades the screen to opaque black on the way out and back to clear on the way in.
#include <string>

#include "src/scene/Transition.h"

namespace scene {

class FadeTransition : public Transition {
 public:
  std::string Name() const override { return "Fade"; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;
};

}  // namespace scene
