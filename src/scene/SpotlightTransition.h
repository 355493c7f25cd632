#pragma once
// Closes the view down to a hole on the way out and opens it again on the way in. The
// variants differ only in the hole's shape, which the transition's name selects.
#include <string>

#include "src/scene/Transition.h"

namespace scene {

class SpotlightTransition : public Transition {
 public:
  // Pause before the view opens again.
  static constexpr float kOpenDelay = 0.2f;

  std::string Name() const override { return "Spotlight"; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;
};

class StarSpotlightTransition : public SpotlightTransition {
 public:
  std::string Name() const override { return "StarSpotlight"; }
};

class HexagonSpotlightTransition : public SpotlightTransition {
 public:
  std::string Name() const override { return "HexagonSpotlight"; }
};

class CustomTransition : public SpotlightTransition {
 public:
  std::string Name() const override { return "Custom"; }
};

}  // namespace scene
