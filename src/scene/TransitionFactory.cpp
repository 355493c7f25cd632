#include "src/scene/TransitionFactory.h"

#include "src/scene/DelayTransition.h"
#include "src/scene/FadeTransition.h"
#include "src/scene/InterstitialTransition.h"
#include "src/scene/Scene.h"
#include "src/scene/SpotlightTransition.h"

namespace scene {

std::shared_ptr<Transition> TransitionFactory::Make(const std::string& name) {
  if (name == "Fade") return std::make_shared<FadeTransition>();
  if (name == "Delay") return std::make_shared<DelayTransition>();
  if (name == "Spotlight") return std::make_shared<SpotlightTransition>();
  if (name == "StarSpotlight") return std::make_shared<StarSpotlightTransition>();
  if (name == "HexagonSpotlight") return std::make_shared<HexagonSpotlightTransition>();
  if (name == "Custom") return std::make_shared<CustomTransition>();
  if (name == "Interstitial") return std::make_shared<InterstitialTransition>();
  return nullptr;
}

void TransitionFactory::Install() { Scene::SetTransitionMaker(&TransitionFactory::Make); }

}  // namespace scene
