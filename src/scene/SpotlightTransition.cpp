#include "src/scene/SpotlightTransition.h"

#include "src/scene/GUISceneSpotlight.h"

namespace scene {

engine::Routine SpotlightTransition::CoTransitionOut(float duration) {
  GUISceneSpotlight::Show(duration, Name());
  co_await engine::WaitSeconds(duration);
}

engine::Routine SpotlightTransition::CoTransitionIn(float duration) {
  co_await engine::WaitSeconds(kOpenDelay);
  GUISceneSpotlight::Hide(duration, Name());
  co_await engine::WaitSeconds(duration);
}

}  // namespace scene
