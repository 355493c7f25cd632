#include "src/scene/kit/AnimateColorChange.h"

#include "engine/tween/TweenFactories.h"

namespace scene {

namespace tw = engine::tween;

void AnimateColorChange::Play() {
  tw::KillById(TweenId);
  engine::TextMesh* text = remainCount.get();
  if (!text) return;
  text->SetColor(engine::Color::white());
  tw::DOColor(text, {1, 0, 0, 1}, 1).SetLoops(-1, tw::LoopType::Yoyo).SetId(TweenId);
}

void AnimateColorChange::Stop() {
  tw::KillById(TweenId);
  if (engine::TextMesh* text = remainCount.get()) text->SetColor(engine::Color::white());
}

}  // namespace scene
