#pragma once
// A rocket's sweep along its column, its row or both, from two cells before the board's
// edge to well past the other edge, whatever cell the rocket stood on.
#include "src/board/core/BoardTypes.h"
#include "src/board/effects/WidgetEffect.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

class RocketCrashHandler : public WidgetEffect {
 public:
  static constexpr float kStartSize = 1.6f;
  static constexpr float kBigStartSize = 4.0f;
  static constexpr float kSweepCells = 15.0f;

  engine::Ref<engine::ParticleEmitter> particle_col;
  engine::Ref<engine::ParticleEmitter> particle_row;
  // The extra trail of a rocket fired from the in-level column or row item.
  engine::Ref<engine::ParticleEmitter> particle_item_col;
  engine::Ref<engine::ParticleEmitter> particle_item_row;

  // `point`: the rocket's cell; `useItem`: fired from the in-level item.
  void Play(foundation::Point point, BlockItem type, bool useItem);
  engine::Routine StartAnimation(foundation::Point point, BlockItem type, bool useItem);
};

}  // namespace board
