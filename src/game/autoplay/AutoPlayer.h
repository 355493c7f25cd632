#pragma once
// Plays the current level by itself: whenever the board takes taps and the level is not
// over, the scripted player's choice is tapped through the screen (pointer down and up,
// one frame each), as a finger would.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

class AutoPlayer : public engine::Component {
 public:
  engine::Ref<PlaySceneHandler> play;

  void Update() override;
  int taps() const { return taps_; }

 private:
  int taps_ = 0;
  int waitFrames_ = 0;  // frames the last tap needs to reach the board
};

}  // namespace game
