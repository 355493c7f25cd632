#pragma once
// The sprite toolkit's scrollable area: content longer than the visible area, moved
// along one axis (world units) by a value from 0 (start) to 1 (end): a vertical area's
// content container rises by value x (content - visible), a horizontal one's moves left.
//
// A press on the background item (or on an item inside the content, whose press the
// swipe then takes over) that moves farther than kSwipeThresholdPx drags the content,
// past either end with some resistance; on release the content glides on and springs
// back inside the ends, and at rest the swipe is over. Setting the value from outside
// stops the glide.
//
// With autoScrollBar on, the area makes a child "AutoScrollBar" carrying the scroll bar
// the installed factory adds, initialises it, tells it of length changes, and shows it
// while a swipe drags and hides it at rest.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"

namespace engine {
class Camera;
class UIItem;
}  // namespace engine

namespace engine::ui {

class UIScrollbar;

class UIScrollableArea : public Component {
 public:
  enum class Axes { XAxis, YAxis };
  static constexpr float kSwipeThresholdPx = 10;
  // Makes the scroll bar component on the "AutoScrollBar" object; the layer above the
  // engine installs it.
  using ScrollBarFactory = std::function<UIScrollbar*(Object* bar)>;
  static void SetAutoScrollBarFactory(ScrollBarFactory factory);

  Axes scrollAxes = Axes::YAxis;
  Ref<Object> contentContainer;
  Ref<UIItem> backgroundUIItem;
  Ref<UIScrollbar> scrollBar;
  Ref<Camera> viewCamera;  // the camera the swipe is read through; empty: the one the press came through
  bool allowSwipeScrolling = true;
  UIEvent<UIScrollableArea*> OnScroll;

  float Value() const { return value_; }
  void SetValue(float v);
  // Where the content stands as a fraction, past 0 or 1 while pulled over an end.
  float rawValue() const { return raw_; }
  float VisibleAreaLength() const { return visibleAreaLength_; }
  void SetVisibleAreaLength(float length);
  float ContentLength() const { return contentLength_; }
  void SetContentLength(float length);
  bool autoScrollBar() const { return autoScrollBar_; }
  void SetAutoScrollBar(bool on);
  bool isSwipeScrollingInProgress() const { return swiping_; }
  bool isPressed() const { return pressed_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnBackgroundDown();
  void OnBackgroundRelease();
  void BeginPress();
  void EndPress();
  void MakeAutoScrollBar();
  void LengthsChanged();
  void SetRaw(float raw, bool announce);
  void PlaceContent();
  void EndSwipe();
  float range() const;
  bool PointerAlongAxis(float& along) const;
  Camera* SwipeCamera() const;

  float value_ = 0, raw_ = 0;
  float visibleAreaLength_ = 1, contentLength_ = 1;
  bool autoScrollBar_ = false;
  bool started_ = false;
  bool pressed_ = false, swiping_ = false, pressFromChild_ = false;
  float pressAlong_ = 0, pressRaw_ = 0, lastRaw_ = 0;
  Vec2 pressScreen_;
  float velocity_ = 0;     // value per second
  float springSpeed_ = 0;  // of the spring back
  int downId_ = 0, releaseId_ = 0;
  Ref<UIItem> boundItem_;
  Ref<Camera> pressCamera_;
};

}  // namespace engine::ui
