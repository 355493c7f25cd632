#pragma once
// A scene change runs in two halves, out of the old scene and into the new one. A
// transition supplies the visual part of each half (CoTransitionOut, CoTransitionIn);
// the framing routines TranslateOut and TranslateIn wrap that part in the director's
// leave and enter steps and, when needLock, hold the screen lock for the half.
//
// The director builds its table from TransitionFactory, or from the maker given to
// Scene::SetTransitionMaker: it asks once for each table name ("Fade", "Delay", "Spotlight",
// "StarSpotlight", "HexagonSpotlight", "Custom", "Interstitial") and once more for its
// own configured "Fade".
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace scene {

class Transition {
 public:
  Transition() = default;
  virtual ~Transition() = default;

  bool needLock = true;

  virtual std::string Name() const = 0;
  // The visual halves; `duration` is the half's length in seconds.
  virtual engine::Routine CoTransitionIn(float duration) = 0;
  virtual engine::Routine CoTransitionOut(float duration) = 0;

  // Lock (when needLock), the will-leave step, CoTransitionOut on the task runner, the
  // did-leave step, unlock.
  engine::Routine TranslateOut(float duration, engine::Object* nextScene);
  // Lock (when needLock), the will-enter step with `param`, CoTransitionIn, the did-enter
  // step, unlock. needLock is read at each of its two uses.
  engine::Routine TranslateIn(float duration, std::any param);
};

// The interstitial transition is told, before the director uses it, which advertising
// zone (a scene name) and which direction it stands for. It implements this beside
// Transition; SetCond also turns its needLock off.
class IInterstitialCondition {
 public:
  virtual ~IInterstitialCondition() = default;
  virtual void SetCond(const std::string& sceneName, bool isEnter) = 0;
};

}  // namespace scene
