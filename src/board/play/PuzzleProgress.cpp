#include "src/board/play/PuzzleProgress.h"

#include <algorithm>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {
void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()) c->gameObject()->SetActive(shown);
}
}  // namespace

bool PuzzleProgress::Usable() const { return scores.size() >= 3 && scores.back() > 0; }

void PuzzleProgress::Init(const std::vector<int32_t>& thresholds) {
  if (thresholds.empty()) return;
  if (engine::Object* mask = progressMask.get()) tw::KillTarget(mask);
  tw::CompleteById(TweenId());
  scores = thresholds;
  if (scores.size() < 3 || scores.back() <= 0)
    Debugger::LogWarning("PuzzleProgress.Init : the gauge needs three ascending star scores");
  targetAngle_ = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (engine::Object* o = starEffectRoots[i].get()) o->transform().SetLocalPosition({0, -8, -20});
    if (engine::SpriteRenderer* s = starEffectParticle[i].get()) {
      s->transform().SetLocalPosition({0, -8, -4});
      SetShown(s, false);
    }
    SetShown(starEffects[i].get(), false);
    isCompleteStars[i] = false;
    if (engine::ParticleEmitter* p = starParticle[i].get()) p->Stop();
    if (engine::Object* r = starRoots[i].get(); r && Usable() && i < scores.size())
      r->transform().SetLocalEulerAngles(
          {0, 0, -180.0f * static_cast<float>(scores[i]) / static_cast<float>(scores.back())});
    if (engine::SpriteRenderer* s = stars[i].get()) s->SetSprite("score_star");
  }
  if (engine::Object* mask = progressMask.get()) mask->transform().SetLocalEulerAngles({0, 0, 0});
}

void PuzzleProgress::SetProgress(ScoreInfo& scoreInfo) {
  // Thresholds that cannot place a star leave the gauge and the stars as they are.
  if (!Usable()) return;
  engine::Object* mask = progressMask.get();
  if (mask) tw::KillTarget(mask);
  const float angle =
      std::max(-180.0f, -180.0f * static_cast<float>(scoreInfo.score) / static_cast<float>(scores.back()));
  targetAngle_ = angle;
  if (mask) tw::DOLocalRotate(mask, {0, 0, angle}, 0.3).SetEase(tw::Ease::Linear);
  for (int32_t i = 0; i < 3; ++i) {
    if (scoreInfo.score < scores[static_cast<size_t>(i)]) continue;
    if (!isCompleteStars[static_cast<size_t>(i)]) {
      isCompleteStars[static_cast<size_t>(i)] = true;
      AnimationStar(i);
    }
    scoreInfo.star = i + 1;
  }
}

void PuzzleProgress::AnimationStar(int32_t index) {
  if (index < 0 || index > 2) return;
  const size_t i = static_cast<size_t>(index);
  TLSoundHelper::Play("play_star" + std::to_string(index + 1), false, 1);
  engine::SpriteRenderer* effect = starEffects[i].get();
  engine::SpriteRenderer* burst = starEffectParticle[i].get();
  engine::Object* carrier = starEffectRoots[i].get();
  if (effect) {
    SetShown(effect, true);
    effect->transform().SetLocalScale({0, 0, 0});
    effect->SetColor({1, 1, 1, 0});
  }
  if (burst) {
    SetShown(burst, true);
    burst->transform().SetLocalScale({0, 0, 0});
    burst->SetColor({1, 1, 1, 1});
  }
  engine::Ref<PuzzleProgress> self(this);
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(TweenId());
  if (effect) {
    seq.Insert(0, tw::DOScale(effect->gameObject(), 1.0f, 0.5).SetEase(tw::Ease::OutBounce));
    seq.Insert(0, tw::DOFade(effect, 1.0f, 0.5));
  }
  if (burst) {
    seq.Insert(0, tw::DOScale(burst->gameObject(), 3.0f, 0.5));
    seq.Insert(0, tw::DOFade(burst, 0.0f, 0.5));
  }
  if (carrier && stars[i]) {
    const engine::Vec3 at = carrier->transform().position();
    const engine::Vec3 to = stars[i]->transform().position() + engine::Vec3{0, 0, -1};
    seq.Insert(0.5, tw::DOPath(carrier, {at, at + engine::Vec3{1, -0.5f, 0}, to}, 0.5, tw::PathType::Linear, 10));
  }
  if (effect) {
    seq.Insert(0.5, tw::DOScale(effect->gameObject(), 0.21f, 0.5));
    seq.Insert(0.5, tw::DOLocalRotate(effect->gameObject(), {0, 0, -360}, 0.5, tw::RotateMode::FastBeyond360)
                        .SetEase(tw::Ease::Linear));
  }
  seq.OnComplete([self, i] {
    PuzzleProgress* p = self.get();
    if (!p) return;
    if (engine::SpriteRenderer* s = p->stars[i].get()) s->SetSprite("score_star_on");
    SetShown(p->starEffects[i].get(), false);
    if (engine::ParticleEmitter* e = p->starParticle[i].get()) e->Play();
    SetShown(p->starEffectParticle[i].get(), false);
    TLSoundHelper::Play("playscene_star", false, 1);
  });
}

}  // namespace board
