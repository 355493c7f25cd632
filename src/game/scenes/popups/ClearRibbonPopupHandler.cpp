/*
 * Plays the level-clear banner as two routines side by side and then closes itself with the
 * parameter it was given. CoRibbon owns the length of the popup: it scales the banner and
 * lettering in, squeezes them away and closes. CoFirework only sets off the emitters that Build
 * made. Enter stores the parameter before starting either routine, and Leave stops both.
 */
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;

namespace {
// Where the fireworks burst around the banner, in the order they go off.
constexpr engine::Vec3 kFireworks[] = {{-3.2f, 2.6f, -0.3f}, {3.0f, 3.2f, -0.3f},  {0.4f, 3.9f, -0.3f},
                                       {-2.6f, -2.4f, -0.3f}, {3.3f, -2.0f, -0.3f}, {-0.6f, -3.4f, -0.3f}};

// A target that no longer exists is skipped, so the timeline runs on without it.
void ScaleTo(const engine::Ref<engine::Object>& target, engine::Vec3 to, double seconds,
             tw::Ease ease = tw::kDefaultEase, double amplitude = 0) {
  if (engine::Object* o = target.get()) tw::DOScale(o, to, seconds).SetEase(ease, amplitude);
}

void SetScale(const engine::Ref<engine::Object>& target, engine::Vec3 to) {
  if (engine::Object* o = target.get()) o->transform().SetLocalScale(to);
}
}  // namespace

ClearRibbonPopupHandler* ClearRibbonPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ClearRibbonPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* holder = engine::Object::Create("holder", member);
  holder->transform().SetLocalPosition({0, 0, -7});
  engine::SpriteRenderer* ribbon = PopupParts::Picture(holder, "img", "clearribbon", {0, 0, 0});
  ribbon->size = {10.5f, 3.15f};
  h->img = ribbon->gameObject();
  engine::SpriteRenderer* lettering = PopupParts::Picture(holder, "clearImg", "clear", {0, 0.15f, -0.1f});
  lettering->size = {5.8f, 1.8f};
  h->clearImg = lettering->gameObject();
  // Emitters are stored in the order of their positions, which is the order CoFirework plays them.
  // Sprites 1, 2 and 3 repeat over the six places, matching the sound chosen there.
  for (size_t i = 0; i < std::size(kFireworks); ++i) {
    engine::Object* o = engine::Object::Create("firework" + std::to_string(i), holder);
    o->transform().SetLocalPosition(kFireworks[i]);
    auto* p = o->AddComponent<engine::ParticleEmitter>();
    p->collection = PopupParts::kCollection;
    p->spriteName = "firework" + std::to_string(i % 3 + 1);
    p->burstCount = 28;
    // No steady emission: each emitter gives only its burst of 28 when played.
    p->emissionRate = 0;
    p->duration = 0.1f;
    p->startSpeed = 3.2f;
    p->startLifetime = 0.8f;
    p->startSize = 0.32f;
    p->gravity = {0, -2.5f, 0};
    h->stars.push_back(p);
  }
  return h;
}

void ClearRibbonPopupHandler::Enter(const std::any& param) {
  TLSoundHelper::Play("clearribbon");
  obj = param;
  // Ends what an earlier opening may have left running, so two timelines never scale the same
  // objects or close the popup twice.
  engine::StopRoutine(ribbon_);
  engine::StopRoutine(firework_);
  ribbon_ = engine::StartRoutine(this, CoRibbon());
  firework_ = engine::StartRoutine(this, CoFirework());
}

void ClearRibbonPopupHandler::Leave() {
  engine::StopRoutine(ribbon_);
  engine::StopRoutine(firework_);
  for (auto& p : stars)
    if (engine::ParticleEmitter* e = p.get()) e->Stop(true);
}

// The waits add up to 2.2 seconds: 1.2 to spring in and hold, 0.2 and 0.1 to squash and stretch,
// 0.7 to vanish and pause. The tweens run on their own, so a longer tween needs a longer wait
// after it or the next one starts before it ends.
engine::Routine ClearRibbonPopupHandler::CoRibbon() {
  SetScale(img, {1.5f, 0.2f, 1});
  SetScale(clearImg, {0, 1, 1});
  ScaleTo(img, {1, 1, 1}, 1, tw::Ease::OutElastic, 1);
  ScaleTo(clearImg, {1, 1, 1}, 1, tw::Ease::OutElastic, 1);
  co_await engine::WaitSeconds(1.2);
  ScaleTo(img, {1.3f, 0.7f, 0.2f}, 0.2);
  co_await engine::WaitSeconds(0.2);
  ScaleTo(img, {0.4f, 1.3f, 1}, 0.1);
  ScaleTo(clearImg, {1.3f, 1, 1}, 0.1);
  co_await engine::WaitSeconds(0.1);
  ScaleTo(img, {1, 0, 1}, 0.2);
  ScaleTo(clearImg, {0, 1, 1}, 0.2);
  // The closing tween takes 0.2 seconds, so the banner is gone for the last 0.5, which leaves the
  // late fireworks time to fade.
  co_await engine::WaitSeconds(0.7);
  // The clear popup is queued from this result, so it is the parameter as it came.
  Close(std::move(obj));
  // A moved-from std::any has no specified content, so it is emptied outright; the popup then
  // holds on to no part of the clear record.
  obj.reset();
}

// Starts one burst every 0.2 seconds, the sixth at 1.0. With particles living 0.8 seconds, the
// last fade before CoRibbon closes at 2.2. A missing emitter still gets its sound and its wait.
engine::Routine ClearRibbonPopupHandler::CoFirework() {
  for (size_t i = 0; i < stars.size(); ++i) {
    if (engine::ParticleEmitter* p = stars[i].get()) p->Play();
    TLSoundHelper::Play("firework" + std::to_string(i % 3 + 1));
    co_await engine::WaitSeconds(0.2);
  }
}

}  // namespace game
