#pragma once
// The frames the drawing benches measure: level 1 at rest, in the middle of a turn, or
// with every block shaken, brought about the same way for the headless and window benches.
#include "engine/testing/TestApp.h"
#include "src/board/model/BlockGrid.h"
#include "src/game/autoplay/AutoPlayer.h"
#include "src/game/autoplay/StandalonePlay.h"
#include "src/scene/ObjectExt2.h"

namespace benchlevel {

enum class Scene { Rest, Turn, Shaken };

inline board::PuzzleCtrl& Ctrl(game::PlaySceneHandler* play) { return *play->puzzleCtrl.get(); }

// Level 1 with its opening animations over; for a turn, the automatic player's first
// move taken into its blast.
inline game::PlaySceneHandler* BringLevel(engine::test::TestApp& t, Scene scene) {
  game::PlaySceneHandler* play = game::StartStandalonePlay();
  t.RunFrames(2);
  t.RunUntil([&] { return !Ctrl(play).touchBlocker; }, 10);
  t.RunFor(1);
  if (scene == Scene::Turn) {
    auto* player = play->gameObject()->AddComponent<game::AutoPlayer>();
    player->play = play;
    t.RunUntil([&] { return Ctrl(play).touchBlocker; }, 2);
    t.RunFor(0.2);
  }
  return play;
}

inline void Shake(game::PlaySceneHandler* play) {
  board::BlockGrid& grid = *Ctrl(play).grid.get();
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (board::BlockHandler* b = grid.blocks(x, y).get()) scene::ObjectExt2::ShakeRot(b->gameObject(), 0.5f, 30);
}

}  // namespace benchlevel
