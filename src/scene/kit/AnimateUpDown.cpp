#include "src/scene/kit/AnimateUpDown.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenFactories.h"

namespace scene {

namespace tw = engine::tween;

void AnimateUpDown::StartAnimation() {
  if (hasSeq_) {
    seq_.Complete();
    seq_.Kill();
  }
  transform().SetLocalPosition(orgPosition_);
  UpDown();
}

void AnimateUpDown::UpDown() {
  seq_ = tw::DOSequence();
  seq_.Insert(0, tw::DOLocalMove(gameObject(), orgPosition_ + offset, duration)).SetLoops(-1, tw::LoopType::Yoyo);
  hasSeq_ = true;
}

void AnimateUpDown::StopAnimation() {
  if (!hasSeq_) return;
  seq_.Complete();
  seq_.Kill();
  hasSeq_ = false;
  transform().SetLocalPosition(orgPosition_);
}

}  // namespace scene
