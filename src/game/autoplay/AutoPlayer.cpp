#include "src/game/autoplay/AutoPlayer.h"

#include "engine/core/App.h"
#include "engine/input/InputService.h"
#include "src/game/autoplay/ScriptedPlayer.h"

namespace game {

void AutoPlayer::Update() {
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  PlaySceneHandler* handler = play.get();
  board::PuzzleCtrl* ctrl = handler ? handler->puzzleCtrl.get() : nullptr;
  if (!ctrl || ctrl->touchBlocker || handler->clearResult || handler->failResult) return;
  auto at = ScriptedPlayer(*ctrl).NextTap();
  if (!at) return;
  auto& input = engine::App::Current().Service<engine::InputService>();
  input.FeedPointer(*at, true);
  input.FeedPointer(*at, false);
  ++taps_;
  waitFrames_ = 2;  // the press and the release each take a frame
}

}  // namespace game
