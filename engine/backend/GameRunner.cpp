#include "engine/backend/GameRunner.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/app/ApplicationState.h"
#include "engine/backend/FontLibrary.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/backend/Painter.h"
#include "engine/backend/SdlEvents.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/input/InputService.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
bool ParseInt(const char* text, int lo, int hi, int& out) {
  if (!text) return false;
  const char* end = text + std::strlen(text);
  int v = 0;
  auto [p, ec] = std::from_chars(text, end, v);
  if (ec != std::errc() || p != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

int RunHeadless(App& app, const RunOptions& o) {
  // Nothing here may need a display, whatever else starts SDL's video.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  HeadlessRenderer renderer(app);
  const int demoFrames = 600 * std::max(1, o.fpsCap);  // the game quits a demo itself, well before
  int frames = o.frames > 0 ? o.frames : o.demo.empty() ? 1 : demoFrames;
  for (int i = 0; i < frames && !app.quitRequested(); ++i) app.Step(1.0 / std::max(1, o.fpsCap));
  if (o.screenshot.empty()) return 0;
  if (!app.Screenshot(o.screenshot)) return 1;
  Console::Log("Screenshot written to " + o.screenshot);
  return 0;
}

// Whether the environment names a display to open a window on; a driver asked for by
// name is taken at its word.
bool DisplayNamed() {
#if defined(__linux__)
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
#else
  return true;
#endif
}

class Window {
 public:
  enum class State { Ok, NoDisplay, Failed };

  Window(App& app, const RunOptions& o) : app_(app), events_(app) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!DisplayNamed()) {
      state_ = State::NoDisplay;
      return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Console::LogError(std::string("Window: SDL video did not start: ") + SDL_GetError());
      state_ = State::NoDisplay;
      return;
    }
    started_ = true;
    // Without a display SDL falls back to drivers that draw nowhere: a window on them
    // would run unseen for ever.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
      state_ = State::NoDisplay;
      return;
    }
    int h = std::max(200, o.windowHeight);
    int w = std::max(1, h * app.screenWidth() / std::max(1, app.screenHeight()));
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Console::LogError(std::string("Window: cannot open a window: ") + SDL_GetError());
      return;
    }
    if (!CreateRenderer(o.vsync)) return;
    // The game always sees its portrait logical size; SDL letterboxes the rest.
    SDL_RenderSetLogicalSize(renderer_, app.screenWidth(), app.screenHeight());
    if (auto map = Resources::TryLoadText("fonts/fonts.json")) fonts_.LoadMap(*map);
    painter_ = std::make_unique<Painter>(renderer_, fonts_, RenderSavings{}, app.config().drawCacheBytes);
    events_.SetTarget(window_, renderer_);
    state_ = State::Ok;
  }
  ~Window() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  State state() const { return state_; }

  void Pump() {
    // The system's text input (and its on-screen keyboard) runs only while a field listens.
    const bool typing = app_.Service<InputService>().textInputActive();
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) events_.Handle(e);
    ApplyRequestedSize();
  }

  void Draw() {
    painter_->DrawFrame(app_.screenWidth(), app_.screenHeight());
    SDL_RenderPresent(renderer_);
  }

 private:
  // A size asked through Screen::SetResolution. The renderer's logical size is left
  // alone, so the game keeps its layout and SDL letterboxes it into the new window.
  void ApplyRequestedSize() {
    ApplicationState* s = ApplicationState::Current();
    if (!s || s->windowRequests == appliedRequests_) return;
    appliedRequests_ = s->windowRequests;
    if (!s->requestedWindow) return;
    const WindowResolution r = *s->requestedWindow;
    // Out of full screen first: a size set while full screen is the display's, not the window's.
    if (!r.fullscreen && SDL_SetWindowFullscreen(window_, 0) != 0)
      Console::LogError(std::string("Window: cannot leave full screen: ") + SDL_GetError());
    SDL_SetWindowSize(window_, r.width, r.height);
    if (r.fullscreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      Console::LogError(std::string("Window: cannot go full screen: ") + SDL_GetError());
  }

  // The accelerated renderer where the machine has one (vsync as asked), else the
  // software one; which it is, and why, is said once.
  bool CreateRenderer(bool vsync) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    std::string why;
    if (!renderer_) {
      why = SDL_GetError();
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      Console::LogError(std::string("Window: no renderer: ") + SDL_GetError());
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const std::string name = info.name ? info.name : "unknown";
    if (info.flags & SDL_RENDERER_ACCELERATED)
      Console::Log("Window: accelerated renderer \"" + name + "\"" +
                   (info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vsync on" : ", vsync off"));
    else
      Console::Log("Window: software renderer \"" + name + "\"" +
                   (why.empty() ? std::string() : " (no accelerated one: " + why + ")"));
    return true;
  }

  App& app_;
  State state_ = State::Failed;
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FontLibrary fonts_;
  std::unique_ptr<Painter> painter_;
  SdlEventRouter events_;
  int appliedRequests_ = 0;
};

int RunWindow(App& app, const RunOptions& o) {
  Window window(app, o);
  if (window.state() == Window::State::NoDisplay) {
    Console::LogError("No display to open a window on: run with --headless to play without one");
    return 2;
  }
  if (window.state() != Window::State::Ok) {
    Console::LogError("Window: no window could be opened; run with --headless where there is no display");
    return 1;
  }
  HeadlessRenderer shots(app);  // screenshots draw the same frame offscreen
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double budget = o.fpsCap > 0 ? 1.0 / o.fpsCap : 0;
  int frame = 0;
  while (!app.quitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    window.Pump();
    if (app.quitRequested()) break;
    if (app.paused()) {  // minimised: no frames until restored
      SDL_Delay(50);
      continue;
    }
    app.Step();
    window.Draw();
    if (o.frames > 0 && ++frame >= o.frames) break;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
  }
  if (!o.screenshot.empty() && !app.Screenshot(o.screenshot)) return 1;
  return 0;
}
}  // namespace

bool ParseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i] ? argv[i] : "";
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--headless") out.headless = true;
    else if (a == "--no-vsync") out.vsync = false;
    else if (a == "--frames") {
      if (!ParseInt(next, 1, 10000000, out.frames)) { error = "--frames needs a whole number of frames, 1 or more"; return false; }
      ++i;
    } else if (a == "--fps") {
      if (!ParseInt(next, 1, 1000, out.fpsCap)) { error = "--fps needs a number from 1 to 1000"; return false; }
      ++i;
    } else if (a == "--demo") {
      if (!next || !*next) { error = "--demo needs a folder for the pictures"; return false; }
      out.demo = next;
      out.headless = true;
      ++i;
    } else if (a == "--screenshot") {
      if (!next || !*next) { error = "--screenshot needs a file name"; return false; }
      out.screenshot = next;
      ++i;
    } else if (a.rfind('-', 0) != 0 && a.find("://") != std::string::npos) {
      if (!out.launchLink.empty()) { error = "only one link can open the game"; return false; }
      out.launchLink = a;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  return true;
}

const char* RunUsage() {
  return "usage: ninefold [--headless] [--frames N] [--screenshot FILE] [--fps N] [--no-vsync] [--demo FOLDER] [--help] [LINK]";
}

std::string CheckAssetsFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (folder.empty() || !fs::exists(folder, ec)) return "the assets folder " + folder + " is missing";
  if (!fs::is_directory(folder, ec)) return "the assets folder " + folder + " is not a folder";
  fs::directory_iterator entries(folder, ec);
  if (ec) return "the assets folder " + folder + " cannot be read: " + ec.message();
  return {};
}

int RunGame(App& app, const RunOptions& options) {
  return options.headless ? RunHeadless(app, options) : RunWindow(app, options);
}

}  // namespace engine
