#include "src/scene/FadeTransition.h"

#include "src/scene/GUISceneFader.h"

namespace scene {

engine::Routine FadeTransition::CoTransitionOut(float duration) {
  if (GUISceneFader* fader = GUISceneFader::Instance()) fader->FadeOut(duration, 1);
  co_await engine::WaitSeconds(duration);
}

engine::Routine FadeTransition::CoTransitionIn(float duration) {
  if (GUISceneFader* fader = GUISceneFader::Instance()) fader->FadeIn(duration);
  co_await engine::WaitSeconds(duration);
}

}  // namespace scene
