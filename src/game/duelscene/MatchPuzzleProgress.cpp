/*
 * Turns the two cell counts of a duel into the rotation of a half disc behind a clip rectangle.
 * Build puts the dial together and keeps the disc as progressMask. Init jumps to an angle and
 * SetProgress turns there; both get it from Angle and first end the mask's running turn, so one
 * turn at a time drives the disc.
 */
#include "src/game/duelscene/MatchPuzzleProgress.h"

#include <algorithm>

#include "engine/render/ClipRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "src/game/duel/MatchPuzzleCtrl.h"

namespace game {

namespace tw = engine::tween;

namespace {

constexpr float kRadius = 1.05f;

engine::SpriteRenderer* Disc(engine::Object* parent, const char* name, const char* sprite, float z) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition({0, 0, z});
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->SetSprite("ui", sprite);
  s->size = {2 * kRadius, 2 * kRadius};
  return s;
}

}  // namespace

MatchPuzzleProgress* MatchPuzzleProgress::Build(engine::Object* parent, engine::Vec3 at) {
  engine::Object* root = engine::Object::Create("MatchPuzzleProgress", parent);
  root->transform().SetLocalPosition(at);
  auto* bar = root->AddComponent<MatchPuzzleProgress>();
  // Only the upper half of the dial is seen: the opponent's colour behind, the player's
  // half disc turning in from the left over it.
  engine::Object* dial = engine::Object::Create("dial", root);
  auto* clip = dial->AddComponent<engine::ClipRect>();
  // Starts at the centre's height, so what the mask disc turns below it is cut off.
  clip->rect = {-kRadius, 0, 2 * kRadius, kRadius};
  Disc(dial, "back", "share_back", 0);
  bar->progressMask = Disc(dial, "progressMask", "share_mask", -0.1f)->gameObject();
  // Hangs from the root and not from the dial, so the clip rectangle doesn't cut the frame.
  Disc(root, "frame", "share_frame", -0.2f);
  return bar;
}

std::string MatchPuzzleProgress::TweenId() const { return "MatchPuzzleProgress" + std::to_string(GetInstanceID()); }

// A share of 0.25 gives -45 and a share of 1 gives -180. The angles are negative, so max is what
// stops them at -180.
float MatchPuzzleProgress::Angle(int32_t joyCount, int32_t mevilCount) {
  return std::max(-180.0f, -180.0f * MatchPuzzleCtrl::PlayerShare(joyCount, mevilCount));
}

float MatchPuzzleProgress::CurrentAngle() const {
  const engine::Object* mask = progressMask.get();
  return mask ? mask->transform().localEulerAngles().z : 0;
}

void MatchPuzzleProgress::Init(int32_t joyCount, int32_t mevilCount) {
  engine::Object* mask = progressMask.get();
  if (!mask) return;
  // A turn still running would write over the angle set below.
  tw::KillTarget(mask);
  tw::CompleteById(TweenId());
  mask->transform().SetLocalEulerAngles({0, 0, Angle(joyCount, mevilCount)});
}

void MatchPuzzleProgress::SetProgress(int32_t joyCount, int32_t mevilCount) {
  engine::Object* mask = progressMask.get();
  if (!mask) return;
  tw::KillTarget(mask);
  // FastBeyond360 takes the angle as given and not the shortest way round; between 0 and -180 both
  // ways are equally long.
  tw::DOLocalRotate(mask, {0, 0, Angle(joyCount, mevilCount)}, kTurnTime, tw::RotateMode::FastBeyond360)
      .SetEase(tw::Ease::Linear).SetId(TweenId());
}

}  // namespace game
