#include "engine/testing/TestWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/Painter.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine::test {

TestWindow::TestWindow(App& app, int width, int height) : app_(app) {
  // The offscreen driver even where a display exists: the same renderer and blitters as a
  // desktop's window, with nothing shown and nothing shared with other tests.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Console::LogError(std::string("TestWindow: SDL video did not start: ") + SDL_GetError());
    return;
  }
  started_ = true;
  window_ = SDL_CreateWindow("ninefold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                             std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Console::LogError(std::string("TestWindow: no window with the software renderer: ") + SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(renderer_, app.screenWidth(), app.screenHeight());
  fonts_ = std::make_unique<FontLibrary>();
  if (auto map = Resources::TryLoadText("fonts/fonts.json")) fonts_->LoadMap(*map);
  painter_ = std::make_unique<Painter>(renderer_, *fonts_);
}

TestWindow::~TestWindow() {
  if (hook_) app_.RemoveHook(hook_);
  painter_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double TestWindow::Draw() {
  if (!painter_) return 0;
  const auto start = std::chrono::steady_clock::now();
  painter_->DrawFrame(app_.screenWidth(), app_.screenHeight());
  SDL_RenderPresent(renderer_);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Nobody reads the window's own events; they must not pile up over a long run.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  seconds_.push_back(seconds);
  return seconds;
}

void TestWindow::DrawEveryFrame(int every) {
  if (hook_) app_.RemoveHook(hook_);
  hook_ = app_.AddHook(Phase::Draw, [this, every] {
    if (frames_++ % std::max(1, every) == 0) Draw();
  });
}

double TestWindow::longestFrame() const {
  return seconds_.empty() ? 0 : *std::max_element(seconds_.begin(), seconds_.end());
}

}  // namespace engine::test
