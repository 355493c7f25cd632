#pragma once
// The dustman's pooled animation: its looping idle while a layer view shows a dustman, and
// its jump from one cell to another, after which it goes back to the pool.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include <vector>

#include "engine/render/SkeletonAnimation.h"
#include "engine/routine/Routine.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class DustPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> dust;
  engine::Vec3 startPosition;
  engine::Vec3 endPosition;

  void SetData();
  // World positions; the jump arcs up and toward the camera between them.
  void Play(engine::Vec3 startPosition, engine::Vec3 endPosition);
  engine::Routine StartAnimation(std::vector<engine::Vec3> path);
  // Clears the animation tracks (the pool's own Reset only activates the object).
  void ResetAnimation();
  void DoDataExchange() override {}
};

}  // namespace board
