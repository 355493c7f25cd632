#pragma once
// What the play scene and the duel scene share in placing a board on the screen and in
// pointing a tutorial step at it: both show the same grid between two markers.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/foundation/toolkit/Point.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/scenes/TutorialInfo.h"

namespace board {
class BlockGrid;
}
namespace scene {
class PopupAnimation;
}

namespace game {

class BoardFrame {
 public:
  // Sizes the cells so nine fit the screen's width and the height between the markers
  // (the whole view without them), and clips the grid to the board. Logs under `who` and
  // leaves the size as it is when there is no camera or no room.
  static bool FitCells(const engine::Object* top, const engine::Object* bottom, board::BlockGrid* grid,
                       const std::string& who);

  // The local position that centres the level's board cells between the markers; false
  // when the level has no board cell at all.
  static bool CentreOf(const Data::LevelData& level, const engine::Object* top, const engine::Object* bottom,
                       engine::Vec3& at);

  // The cells a tutorial step points at on this grid (its block or layer kinds).
  static std::vector<foundation::Point> StepCells(const TutorialInfo::Tutorial& step, board::BlockGrid* grid);

  // A step placed below the board slides down into view and up out of it; one above, the
  // other way.
  static void AimPanel(scene::PopupAnimation* animation, const TutorialInfo::Tutorial& step);

  // The tutorial overlay's answer: the tapped cell (-100, -100 when none) and whether the
  // player skipped the rest. A malformed answer reads as no tap and no skip.
  struct StepAnswer {
    foundation::Point tapped{-100, -100};
    bool skipped = false;
  };
  static StepAnswer ReadAnswer(const std::any& result);
};

}  // namespace game
