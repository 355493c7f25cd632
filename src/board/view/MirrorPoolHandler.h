#pragma once
// The mirror's pooled animation: its idle pose, open or shut, while a block view shows a
// mirror, and the turn played in place of a mirror changing, after which it goes back to
// the pool.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/routine/Routine.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/pool/Recycler.h"
#include "src/scene/IWidget.h"

namespace board {

class MirrorPoolHandler : public TLRecycler, public scene::IWidget {
 public:
  engine::Ref<engine::SkeletonAnimation> mouse;
  engine::Ref<engine::Object> mirror;
  bool isShowMouse = false;

  void SetData(BlockBlocker detailType);
  // `mirror` is the board piece the turn stands in for: hidden by the board while it
  // switches, shown again when the turn has played.
  void Play(engine::Object* mirror, bool isShowMouse);
  engine::Routine StartAnimation(engine::Ref<engine::Object> mirror, bool isShowMouse);
  // Clears the animation tracks (the pool's own Reset only activates the object).
  void ResetAnimation();
  void DoDataExchange() override {}
};

}  // namespace board
