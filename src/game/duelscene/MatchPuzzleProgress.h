#pragma once
// The duel's share bar: a dial whose mask turns from 0 degrees (no cell the player's) to
// -180 degrees (every cell the player's) in proportion to the player's share of the
// board's cells.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class MatchPuzzleProgress : public engine::Component {
 public:
  static constexpr double kTurnTime = 0.3;
  // The mask turned about the view axis.
  engine::Ref<engine::Object> progressMask;

  // At once, completing whatever turn the bar still ran.
  void Init(int32_t joyCount, int32_t mevilCount);
  // Turns there over kTurnTime, linearly, from where it stands.
  void SetProgress(int32_t joyCount, int32_t mevilCount);
  // The angle the counts stand for: never past -180, and 0 on a board without cells.
  static float Angle(int32_t joyCount, int32_t mevilCount);
  float CurrentAngle() const;

  // Builds the dial under `parent` at `at`.
  static MatchPuzzleProgress* Build(engine::Object* parent, engine::Vec3 at);

 private:
  std::string TweenId() const;
};

}  // namespace game
