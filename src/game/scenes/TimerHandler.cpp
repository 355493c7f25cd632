#include "src/game/scenes/TimerHandler.h"

#include <algorithm>
#include <cstdio>

#include "src/game/scenes/CustomCalendar.h"

namespace game {

void TimerHandler::Update() {
  if (!trigger_) return;
  const foundation::TimeSpan left = CustomCalendar::CurrentWeekend() - CustomCalendar::Now();
  const int hours = static_cast<int>(left.TotalHours());
  const int minutes = left.Minutes();
  const int seconds = std::clamp(left.Seconds(), 0, 60);
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
  if (engine::TextMesh* t = viewer.get()) t->text = text;
  if (hours == 0 && minutes == 0 && seconds == 0) {
    trigger_ = false;
    if (callback_) callback_();
  }
}

}  // namespace game
