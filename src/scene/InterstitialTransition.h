#pragma once
// Shows an interstitial advertisement as the change's way out; the change runs on under
// it (about two frames) without taking the screen lock.
#include <memory>
#include <string>

#include "src/scene/Transition.h"

namespace scene {

class InterstitialTransition : public Transition,
                               public IInterstitialCondition,
                               public std::enable_shared_from_this<InterstitialTransition> {
 public:
  // The advertising zone (a scene name); empty once the advertisement has closed.
  std::string sceneName;
  bool isEnter = false;

  std::string Name() const override { return "Interstitial"; }
  void SetCond(const std::string& sceneName, bool isEnter) override;
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;
};

}  // namespace scene
