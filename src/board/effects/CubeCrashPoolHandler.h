#pragma once
// A cube's beam of light toward one target, grown along its local y axis, taken from the
// pool and given back when it has played.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/routine/Routine.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class CubeCrashPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> animator;

  // Grows to `scale` (local) in 0.3 s, and lasts `delay` + 0.84 s in all.
  void Play(engine::Vec3 scale, float delay);
  engine::Routine StartAnimation(engine::Vec3 scale, float delay);
  void DoDataExchange() override {}
};

}  // namespace board
