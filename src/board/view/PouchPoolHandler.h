#pragma once
// The pouch's pooled animation: its idle pose while a block view shows a pouch, and the
// opening played in place of a pouch being cleared, after which it goes back to the pool.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/routine/Routine.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class PouchPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> animator;
  engine::Ref<engine::Object> pouch;

  void SetData();
  // `pouch`: the board piece, hidden while the opening plays.
  void Play(engine::Object* pouch);
  engine::Routine StartAnimation(engine::Ref<engine::Object> pouch);
  // Clears the animation tracks (the pool's own Reset only activates the object).
  void ResetAnimation();
  void DoDataExchange() override {}
};

}  // namespace board
