#pragma once
// What a scrollable area asks of the scroll bar its automatic-scroll-bar option makes.
namespace engine::ui {

class IAutoScrollBar {
 public:
  virtual ~IAutoScrollBar() = default;
  // Right after the bar is made.
  virtual void InitScrollBar(float visibleAreaLength, float contentLength) = 0;
  // Whenever either length changes.
  virtual void UpdateScrollBar(float visibleAreaLength, float contentLength) = 0;
  // When a swipe starts dragging the content, and when the content comes to rest.
  virtual void AnimateShow() = 0;
  virtual void AnimateHide() = 0;
};

}  // namespace engine::ui
