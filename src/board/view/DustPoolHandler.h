#pragma once
// The dustman's pooled animation: its looping idle while a layer view shows a dustman.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class DustPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> dust;
  engine::Vec3 startPosition;
  engine::Vec3 endPosition;

  void SetData();
  // Clears the animation tracks (the pool's own Reset only activates the object).
  void ResetAnimation();
  void DoDataExchange() override {}
};

}  // namespace board
