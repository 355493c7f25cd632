#pragma once
// A trap snapping open or shut in place of its board piece, taken from the pool and
// given back when it has played.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/routine/Routine.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class TrapPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> trapAni;

  // `trap`: the board piece, hidden while the change plays.
  void Play(engine::Object* trap, bool isOpen);
  engine::Routine StartAnimation(engine::Ref<engine::Object> trap, bool isOpen);
  // Clears the animation tracks (the pool's own Reset only activates the object).
  void ResetAnimation();
  void DoDataExchange() override {}
};

}  // namespace board
