// The object tweens that turn, scale and move.
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/ObjectExt2.h"

namespace scene {

namespace tw = engine::tween;
using engine::Vec3;
using SvcPlatform::Diagnostics::Debugger;

namespace {

bool Present(engine::Object* go, const char* caller) {
  if (go) return true;
  Debugger::LogError(std::string("ObjectExt2.") + caller + " : no object");
  return false;
}

// A turn that may go past a full circle, at constant speed.
tw::Tween Turn(engine::Object* go, Vec3 euler, float dur, bool relative) {
  tw::CompleteTarget(go);
  tw::Tween t = tw::DOLocalRotate(go, euler, dur < 0 ? 0 : dur, tw::RotateMode::FastBeyond360)
                    .SetEase(tw::Ease::Linear)
                    .SetRelative(relative);
  if (dur < 0) t.SetLoops(static_cast<int>(dur));
  return t;
}

tw::Tween Eased(tw::Tween t, tw::Ease ease, float easeParam) { return t.SetEase(ease, easeParam); }

}  // namespace

tw::Tween ObjectExt2::Round(engine::Object* go, int count, float dur, bool clockwise) {
  if (!Present(go, "Round")) return {};
  return Turn(go, Vec3(0, 0, (clockwise ? -360.0f : 360.0f) * static_cast<float>(count)), dur, false);
}

tw::Tween ObjectExt2::RoundX(engine::Object* go, float angle, float dur, bool) {
  if (!Present(go, "RoundX")) return {};
  return Turn(go, Vec3(angle, 0, 0), dur, true);
}

tw::Tween ObjectExt2::RoundY(engine::Object* go, float angle, float dur, bool) {
  if (!Present(go, "RoundY")) return {};
  return Turn(go, Vec3(0, angle, 0), dur, true);
}

tw::Tween ObjectExt2::Shake(engine::Object* go, float dur, engine::Vec2 offset) {
  if (!Present(go, "Shake")) return {};
  tw::CompleteTarget(go);
  return tw::DOLocalRotate(go, Vec3(offset.x, offset.y, 0), dur, tw::RotateMode::Fast)
      .SetEase(tw::Ease::OutElastic, 0.1, 0.15)
      .From(true);
}

tw::Tween ObjectExt2::Rotate(engine::Object* go, float eulerZ, float dur) {
  if (!Present(go, "Rotate")) return {};
  tw::CompleteTarget(go);
  return tw::DOLocalRotate(go, Vec3(0, 0, eulerZ), dur, tw::RotateMode::Fast).SetRelative();
}

tw::Tween ObjectExt2::RotateY(engine::Object* go, float eulerY, float dur) {
  if (!Present(go, "RotateY")) return {};
  tw::CompleteTarget(go);
  return tw::DOLocalRotate(go, Vec3(0, eulerY, 0), dur, tw::RotateMode::Fast).SetRelative();
}

tw::Tween ObjectExt2::PopRotate(engine::Object* go) {
  if (!Present(go, "PopRotate")) return {};
  tw::CompleteById(go->name());
  const Vec3 scale = go->transform().localScale();
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(go->name());
  seq.Append(tw::DOScale(go, scale * 1.2f, 0.2));
  seq.Append(Round(go, 1, 1, true));
  seq.Insert(1.3, tw::DOScale(go, scale, 0.2));
  return seq;
}

tw::Tween ObjectExt2::Popup(engine::Object* go, float dur) {
  if (!Present(go, "Popup")) return {};
  tw::CompleteTarget(go);
  engine::Ref<engine::Object> ref(go);
  return tw::DOScale(go, Vec3::one(), dur).SetEase(tw::Ease::OutBack).OnStart([ref] { Activate(ref.get()); });
}

tw::Tween ObjectExt2::Popout(engine::Object* go, float dur, bool autoDestruct) {
  if (!Present(go, "Popout")) return {};
  tw::CompleteTarget(go);
  engine::Ref<engine::Object> ref(go);
  return tw::DOScale(go, Vec3::zero(), dur).SetEase(tw::Ease::InQuad).OnComplete([ref, autoDestruct] {
    Deactivate(ref.get(), autoDestruct, {});
  });
}

tw::Tween ObjectExt2::PopupFadeOut(engine::Object* go, float dur, bool autoDestruct) {
  if (!Present(go, "PopupFadeOut")) return {};
  FadeOut(go, dur, autoDestruct, {});
  tw::CompleteTarget(go);
  return tw::DOScale(go, Vec3(2, 2, 2), dur);
}

tw::Tween ObjectExt2::PopupFadeIn(engine::Object* go, float dur) {
  if (!Present(go, "PopupFadeIn")) return {};
  FadeIn(go, dur, 1, {});
  tw::CompleteTarget(go);
  return tw::DOScale(go, Vec3(2, 2, 2), dur).From();
}

tw::Tween ObjectExt2::Slide(engine::Object* go, Vec3 offset, float dur, tw::Ease ease, float easeParam) {
  if (!Present(go, "Slide")) return {};
  tw::CompleteTarget(go);
  return Eased(tw::DOMove(go, offset, dur).SetRelative(), ease, easeParam);
}

tw::Tween ObjectExt2::Slide2(engine::Object* go, engine::Vec2 offset, float dur, tw::Ease ease, float easeParam) {
  return Slide(go, Vec3(offset.x, offset.y, 0), dur, ease, easeParam);
}

tw::Tween ObjectExt2::SlideLocal(engine::Object* go, Vec3 offset, float dur, tw::Ease ease, float easeParam) {
  if (!Present(go, "SlideLocal")) return {};
  tw::CompleteTarget(go);
  return Eased(tw::DOLocalMove(go, offset, dur).SetRelative(), ease, easeParam);
}

tw::Tween ObjectExt2::SlideLocal2(engine::Object* go, engine::Vec2 offset, float dur, tw::Ease ease,
                                  float easeParam) {
  return SlideLocal(go, Vec3(offset.x, offset.y, 0), dur, ease, easeParam);
}

tw::Tween ObjectExt2::SlideLocalAbs(engine::Object* go, Vec3 position, float dur, tw::Ease ease, float easeParam) {
  if (!Present(go, "SlideLocalAbs")) return {};
  tw::CompleteTarget(go);
  return Eased(tw::DOLocalMove(go, position, dur), ease, easeParam);
}

tw::Tween ObjectExt2::SlideXAbs(engine::Object* go, float xPos, float dur, tw::Ease ease, float easeParam) {
  if (!Present(go, "SlideXAbs")) return {};
  tw::CompleteTarget(go);
  return Eased(tw::DOLocalMoveX(go, xPos, dur), ease, easeParam);
}

tw::Tween ObjectExt2::SlideYAbs(engine::Object* go, float yPos, float dur, tw::Ease ease, float easeParam) {
  if (!Present(go, "SlideYAbs")) return {};
  tw::CompleteTarget(go);
  return Eased(tw::DOLocalMoveY(go, yPos, dur), ease, easeParam);
}

tw::Tween ObjectExt2::SlideX(engine::Object* go, float xPos, float dur, tw::Ease ease, float easeParam) {
  return SlideLocal(go, Vec3(xPos, 0, 0), dur, ease, easeParam);
}

tw::Tween ObjectExt2::SlideY(engine::Object* go, float yPos, float dur, tw::Ease ease, float easeParam) {
  return SlideLocal(go, Vec3(0, yPos, 0), dur, ease, easeParam);
}

tw::Tween ObjectExt2::SlideXYElastic(engine::Object* go, float xPos, float yPos, float dur, float amplitude,
                                     float period) {
  if (!Present(go, "SlideXYElastic")) return {};
  tw::CompleteTarget(go);
  return tw::DOLocalMove(go, Vec3(xPos, yPos, 0), dur).SetRelative().SetEase(tw::Ease::OutElastic, amplitude, period);
}

void ObjectExt2::PositionFromBottom(engine::Object* go, float pixelOffset) {
  if (!Present(go, "PositionFromBottom")) return;
  engine::Camera* cam = engine::Camera::main();
  const int screenHeight = engine::Screen::height();
  if (!cam || screenHeight <= 0) {
    Debugger::LogError("ObjectExt2.PositionFromBottom : no main camera");
    return;
  }
  const float s = cam->orthographicSize;
  float halfHeight = 0;
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>())
    halfHeight = sprite->size.y * go->transform().lossyScale().y / 2;
  Vec3 p = go->transform().localPosition();
  p.y = halfHeight - s + (2 * s / static_cast<float>(screenHeight)) * pixelOffset;
  go->transform().SetLocalPosition(p);
}

}  // namespace scene
