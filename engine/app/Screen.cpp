#include "engine/app/Screen.h"

#include <string>

#include "engine/app/ApplicationState.h"
#include "engine/core/Console.h"

namespace engine {

int Screen::width() {
  App* a = App::TryCurrent();
  return a ? a->screenWidth() : 0;
}
int Screen::height() {
  App* a = App::TryCurrent();
  return a ? a->screenHeight() : 0;
}
float Screen::dpi() {
  App* a = App::TryCurrent();
  return a ? a->config().dpi : 0;
}

Rect Screen::safeArea() {
  auto* s = ApplicationState::Current();
  if (s && s->safeArea) return *s->safeArea;
  return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}
void Screen::SetSafeArea(Rect area) {
  if (auto* s = ApplicationState::Current()) s->safeArea = area;
}
void Screen::ResetSafeArea() {
  if (auto* s = ApplicationState::Current()) s->safeArea.reset();
}

ScreenOrientation Screen::orientation() {
  auto* s = ApplicationState::Current();
  if (s && s->orientation) return *s->orientation;
  return height() >= width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}
void Screen::SetOrientation(ScreenOrientation o) {
  if (auto* s = ApplicationState::Current()) s->orientation = o;
}

bool Screen::autorotateToPortrait() {
  auto* s = ApplicationState::Current();
  return s && s->autoPortrait;
}
bool Screen::autorotateToPortraitUpsideDown() {
  auto* s = ApplicationState::Current();
  return s && s->autoPortraitUpsideDown;
}
bool Screen::autorotateToLandscapeLeft() {
  auto* s = ApplicationState::Current();
  return s && s->autoLandscapeLeft;
}
bool Screen::autorotateToLandscapeRight() {
  auto* s = ApplicationState::Current();
  return s && s->autoLandscapeRight;
}
void Screen::SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
  if (auto* s = ApplicationState::Current()) {
    s->autoPortrait = portrait;
    s->autoPortraitUpsideDown = portraitUpsideDown;
    s->autoLandscapeLeft = landscapeLeft;
    s->autoLandscapeRight = landscapeRight;
  }
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  if (width < 1 || height < 1) {
    Console::LogError("Screen.SetResolution: " + std::to_string(width) + " by " + std::to_string(height) +
                      " is no window size; the window stays as it is");
    return;
  }
  if (auto* s = ApplicationState::Current()) {
    s->requestedWindow = WindowResolution{width, height, fullscreen};
    ++s->windowRequests;
  }
}
std::optional<WindowResolution> Screen::requestedWindow() {
  auto* s = ApplicationState::Current();
  return s ? s->requestedWindow : std::nullopt;
}

}  // namespace engine
