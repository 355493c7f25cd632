#pragma once
// Tween helpers on scene objects: turns, shakes, pops, slides, bounces, fades and blinks.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace scene {

class ObjectExt2 {
 public:
  // Completes the object's transform tweens, then springs its local rotation from a turn of
  // `angle` degrees about the view axis back to where it was, over `duration` seconds.
  static engine::tween::Tween ShakeRot(engine::Object* go, float duration, float angle);
  // Completes the object's transform tweens, then moves it up by `offsetY` and back,
  // `period` seconds a pass, `count` passes (-1: without end).
  static engine::tween::Tween Bounce(engine::Object* go, float offsetY, int count, float period,
                                     const std::optional<std::string>& tweenId = std::nullopt);

  // ---- turns (ObjectExt2Motion.cpp) ----
  // `count` full turns about the view axis, clockwise turning negative; a negative
  // duration repeats that many times (-1: without end).
  static engine::tween::Tween Round(engine::Object* go, int count, float dur, bool clockwise);
  // By `angle` about x or y; the turn's direction follows the angle's sign.
  static engine::tween::Tween RoundX(engine::Object* go, float angle, float dur, bool clockwise);
  static engine::tween::Tween RoundY(engine::Object* go, float angle, float dur, bool clockwise);
  // Springs back from a turn by (offset.x, offset.y) degrees about x and y.
  static engine::tween::Tween Shake(engine::Object* go, float dur, engine::Vec2 offset);
  static engine::tween::Tween Rotate(engine::Object* go, float eulerZ, float dur);
  static engine::tween::Tween RotateY(engine::Object* go, float eulerY, float dur);
  // Grows a little, turns once and settles back, under the object's name.
  static engine::tween::Tween PopRotate(engine::Object* go);

  // ---- scale and position (ObjectExt2Motion.cpp) ----
  static engine::tween::Tween Popup(engine::Object* go, float dur);
  static engine::tween::Tween Popout(engine::Object* go, float dur, bool autoDestruct);
  static engine::tween::Tween PopupFadeOut(engine::Object* go, float dur, bool autoDestruct);
  static engine::tween::Tween PopupFadeIn(engine::Object* go, float dur);
  // Relative moves take offsets; the Abs forms take the end position.
  static engine::tween::Tween Slide(engine::Object* go, engine::Vec3 offset, float dur,
                                    engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween Slide2(engine::Object* go, engine::Vec2 offset, float dur,
                                     engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideLocal(engine::Object* go, engine::Vec3 offset, float dur,
                                         engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideLocal2(engine::Object* go, engine::Vec2 offset, float dur,
                                          engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideLocalAbs(engine::Object* go, engine::Vec3 position, float dur,
                                            engine::tween::Ease ease = engine::tween::kDefaultEase,
                                            float easeParam = 0);
  static engine::tween::Tween SlideXAbs(engine::Object* go, float xPos, float dur,
                                        engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideYAbs(engine::Object* go, float yPos, float dur,
                                        engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideX(engine::Object* go, float xPos, float dur,
                                     engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideY(engine::Object* go, float yPos, float dur,
                                     engine::tween::Ease ease = engine::tween::kDefaultEase, float easeParam = 0);
  static engine::tween::Tween SlideXYElastic(engine::Object* go, float xPos, float yPos, float dur, float amplitude,
                                             float period);
  // Puts the object `pixelOffset` screen pixels above the bottom of the main camera's view.
  static void PositionFromBottom(engine::Object* go, float pixelOffset);

  // ---- colour (ObjectExt2Color.cpp) ----
  // The element whose colour these tweens change: the object's sprite, else its text,
  // else its other renderer; nullptr when it has none.
  static engine::Renderer* FindColoredObject(engine::Object* go);
  static engine::tween::Tween FadeIn(engine::Object* go, float duration, float targetAlpha = 1,
                                     std::function<void()> onComplete = {});
  static engine::tween::Tween FadeOut(engine::Object* go, float duration, bool deActivate = false,
                                      std::function<void()> onComplete = {});
  static engine::tween::Tween ChangeColor(engine::Object* go, float duration, engine::Color targetColor,
                                          std::function<void()> onComplete = {});
  static engine::tween::Tween ChangeColor(engine::Object* go, engine::Renderer* element, engine::Color targetColor,
                                          float duration, std::function<void()> onComplete = {});
  static engine::tween::Tween FadeInRecursively(engine::Object* go, float duration, float targetAlpha = 1,
                                                std::function<void()> onComplete = {});
  static engine::tween::Tween FadeOutRecursively(engine::Object* go, float duration, bool deActivate = false,
                                                 std::function<void()> onComplete = {});
  // Between clear and opaque `freq` times a second, until stopped; nothing for a
  // frequency of 0 or less.
  static engine::tween::Tween Blink(engine::Object* go, float freq);
  static engine::tween::Tween Blink2(engine::Object* go, int count, float period, float alphaMax);
  // Stops the blinking and leaves the element opaque white; false without one.
  static bool StopBlink(engine::Object* go);
  static void Activate(engine::Object* go);
  // Switches the object off (autoDestruct) or only its renderer, then runs onComplete.
  static void Deactivate(engine::Object* go, bool autoDestruct, const std::function<void()>& onComplete);
};

}  // namespace scene
