#pragma once
// A bomb's blast, taken from the pool and given back when it has played.
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/routine/Routine.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class BombCrashPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> animator;

  // BIGBOMB blasts at scale 2, BOMB at 1; any other kind keeps the scale it was given.
  void Play(BlockItem type);
  engine::Routine StartAnimation(BlockItem type);
  // Clears the animation tracks (the pool's own Reset only activates the object).
  void ResetAnimation();
  void DoDataExchange() override {}
};

}  // namespace board
