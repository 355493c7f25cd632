#include "src/scene/InterstitialTransition.h"

#include "src/foundation/core/Debugger.h"
#include "src/scene/AdGate.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;

void InterstitialTransition::SetCond(const std::string& zone, bool enter) {
  sceneName = zone;
  isEnter = enter;
  needLock = false;
}

engine::Routine InterstitialTransition::CoTransitionOut(float) {
  Debugger::Verbose("InterstitialTransition.CoTransitionOut");
  AdGate* ads = AdGate::Ads();
  Debugger::Assert(!sceneName.empty(), "");
  Debugger::Assert(ads && ads->IsPossibleToShowInterstitial(sceneName, isEnter), "");
  if (ads) {
    std::weak_ptr<InterstitialTransition> weak = weak_from_this();
    ads->ShowInterstitial(sceneName, isEnter, [weak](InterstitialResult) {
      if (auto self = weak.lock()) self->sceneName.clear();
    });
  }
  co_await engine::NextFrame();
}

engine::Routine InterstitialTransition::CoTransitionIn(float) { co_await engine::NextFrame(); }

}  // namespace scene
