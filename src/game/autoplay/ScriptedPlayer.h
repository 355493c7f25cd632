#pragma once
// The player the tests, the benchmarks and the headless demo share: it looks at the
// board the way a person would and picks the next block to tap. An item that stands
// free goes first; otherwise the group worth most to the missions still open (then
// the biggest). It only chooses; the taps go through the screen like a finger's.
#include <optional>

#include "engine/core/Math.h"
#include "src/board/play/PuzzleCtrl.h"

namespace game {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(board::PuzzleCtrl& ctrl) : ctrl_(ctrl) {}

  // The block to tap next; nullptr when the board offers nothing.
  board::BlockHandler* Choose() const;
  // Where the main camera shows that block on the screen, in pixels from the lower left;
  // while a tutorial step is up, where its target or next button is; while another
  // popup stands over the board, nothing.
  std::optional<engine::Vec2> NextTap() const;
  // The world point to tap on the tutorial step shown now: its first target, else its
  // next button; none while no step is up and settled.
  static std::optional<engine::Vec3> TutorialTap();

 private:
  // How much a block matters to the missions still open: a player aims at those.
  int Worth(const board::BlockHandler* block) const;

  board::PuzzleCtrl& ctrl_;
};

}  // namespace game
