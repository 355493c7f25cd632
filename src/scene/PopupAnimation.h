#pragma once
// Slides a popup's body in from off screen when it shows and out when it closes; the
// popup stack waits on it through IAnimationHandler.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "src/scene/IAnimationHandler.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace scene {

// Where the body travels: a show with UP rises from below, a close with UP leaves
// through the top.
enum class DIRECTION : int32_t { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, RANDOM = 5 };

class PopupAnimation : public engine::Component, public IAnimationHandler {
 public:
  static constexpr float timeAdjustment = 0.625f;

  engine::Camera* Cam() const { return cam.get(); }
  void SetCam(engine::Camera* c) { cam = c; }
  engine::Object* Target() const { return target.get(); }
  void SetTarget(engine::Object* t) { target = t; }
  engine::Object* BG() const { return bg.get(); }
  void SetBG(engine::Object* b) { bg = b; }
  DIRECTION ShowDirection() const { return showDirection; }
  void SetShowDirection(DIRECTION d) { showDirection = d; }
  DIRECTION CloseDirection() const { return closeDirection; }
  void SetCloseDirection(DIRECTION d) { closeDirection = d; }
  float ShowDuration() const { return showDuration; }
  void SetShowDuration(float s) { showDuration = s; }
  float CloseDuration() const { return closeDuration; }
  void SetCloseDuration(float s) { closeDuration = s; }
  engine::tween::Ease ShowEase() const { return showEase; }
  void SetShowEase(engine::tween::Ease e) { showEase = e; }
  engine::tween::Ease CloseEase() const { return closeEase; }
  void SetCloseEase(engine::tween::Ease e) { closeEase = e; }
  float AdjustedShowTime() const { return showDuration * timeAdjustment; }
  float AdjustedCloseTime() const { return closeDuration + closeDuration * timeAdjustment; }

  engine::Routine CoShowAnimation() override;
  engine::Routine CoHideAnimation() override;
  void AnimateShow(std::function<void()> onComplete);
  void AnimateClose(std::function<void()> onComplete);

  // World width and height of the camera's view.
  engine::Vec2 GetScreenSize() const;
  engine::Vec3 GetRandomDestination() const;

  // The body's rest position and the view size, measured once: when the component is
  // made if the camera and body are set by then, else at the first use.
  engine::Vec3 originalPos() const { return originalPos_; }
  engine::Vec2 screenSize() const { return screenSize_; }

  void Awake() override;
  void Start() override;

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Object> bg;
  DIRECTION showDirection = DIRECTION::NONE;
  DIRECTION closeDirection = DIRECTION::NONE;
  float showDuration = 0.7f;
  float closeDuration = 0.3f;
  engine::tween::Ease showEase = engine::tween::Ease::OutElastic;
  engine::tween::Ease closeEase = engine::tween::Ease::InElastic;
  std::array<engine::Vec3, 4> directions{engine::Vec3{0, 1, 0}, engine::Vec3{0, -1, 0}, engine::Vec3{-1, 0, 0},
                                         engine::Vec3{1, 0, 0}};

 private:
  void Measure();
  std::string TweenId() const;
  void EndCheck(const std::function<void()>& onComplete);

  bool measured_ = false;
  engine::Vec3 originalPos_{};
  engine::Vec2 screenSize_{};
};

}  // namespace scene
