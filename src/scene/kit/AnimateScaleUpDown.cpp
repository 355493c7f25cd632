#include "src/scene/kit/AnimateScaleUpDown.h"

#include "engine/tween/TweenFactories.h"

namespace scene {

namespace tw = engine::tween;

void AnimateScaleUpDown::Play() {
  tw::KillById(TweenId);
  engine::Object* o = obj.get();
  if (!o) return;
  o->transform().SetLocalScale(upScale);
  tw::DOScale(o, downScale, 1).SetLoops(-1, tw::LoopType::Yoyo).SetId(TweenId);
}

void AnimateScaleUpDown::Stop() {
  tw::KillById(TweenId);
  if (engine::Object* o = obj.get()) o->transform().SetLocalScale(upScale);
}

}  // namespace scene
