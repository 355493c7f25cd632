#include "engine/backend/GameRunner.h"

#include <SDL.h>

#include <charconv>
#include <cstring>
#include <memory>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/backend/Painter.h"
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

Key KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: case SDLK_BACKSPACE: case SDLK_AC_BACK: return Key::Escape;  // the back key
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    default: break;
  }
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  return Key::None;
}

int RunHeadless(App& app, const RunOptions& o) {
  // Nothing here may need a display, whatever else starts SDL's video.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  HeadlessRenderer renderer(app);
  int frames = o.frames > 0 ? o.frames : 1;
  for (int i = 0; i < frames && !app.quitRequested(); ++i) app.Step(1.0 / std::max(1, o.fpsCap));
  if (o.screenshot.empty()) return 0;
  if (!app.Screenshot(o.screenshot)) return 1;
  Console::Log("Screenshot written to " + o.screenshot);
  return 0;
}

class Window {
 public:
  Window(App& app, const RunOptions& o) : app_(app) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Console::LogError(std::string("Window: SDL video did not start: ") + SDL_GetError());
      return;
    }
    started_ = true;
    int h = std::max(200, o.windowHeight);
    int w = std::max(1, h * app.screenWidth() / std::max(1, app.screenHeight()));
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Console::LogError(std::string("Window: cannot open a window: ") + SDL_GetError());
      return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      Console::LogError(std::string("Window: no renderer: ") + SDL_GetError());
      return;
    }
    // The game always sees its portrait logical size; SDL letterboxes the rest.
    SDL_RenderSetLogicalSize(renderer_, app.screenWidth(), app.screenHeight());
    if (auto map = Resources::TryLoadText("fonts/fonts.json")) fonts_.LoadMap(*map);
    painter_ = std::make_unique<Painter>(renderer_, fonts_);
  }
  ~Window() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  bool ok() const { return painter_ != nullptr; }

  void Pump() {
    SDL_Event e;
    InputService& input = app_.Service<InputService>();
    float H = static_cast<float>(app_.screenHeight());
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: app_.Quit(); break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app_.SetPaused(true);
          else if (e.window.event == SDL_WINDOWEVENT_RESTORED) app_.SetPaused(false);
          else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) { input.ReleaseAll(); app_.SetFocus(false); }
          else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetFocus(true);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
          input.FeedPointer({static_cast<float>(e.button.x), H - e.button.y}, mouseDown_);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          input.FeedPointer({static_cast<float>(e.motion.x), H - e.motion.y}, mouseDown_);
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          input.FeedTouchCount(SDL_GetNumTouchFingers(e.tfinger.touchId));
          if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = e.tfinger.fingerId;
          if (e.tfinger.fingerId != finger_) break;  // the first finger is the pointer
          int ww = 1, wh = 1;
          SDL_GetWindowSize(window_, &ww, &wh);
          float lx = 0, ly = 0;
          SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh),
                                    &lx, &ly);
          bool down = e.type != SDL_FINGERUP;
          input.FeedPointer({lx, H - ly}, down);
          if (!down) finger_ = -1;
          break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (e.key.repeat) break;
          if (Key k = KeyOf(e.key.keysym.sym); k != Key::None) input.FeedKey(k, e.type == SDL_KEYDOWN);
          break;
        default: break;
      }
    }
  }

  void Draw() {
    painter_->DrawFrame(app_.screenWidth(), app_.screenHeight());
    SDL_RenderPresent(renderer_);
  }

 private:
  App& app_;
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FontLibrary fonts_;
  std::unique_ptr<Painter> painter_;
  bool mouseDown_ = false;
  SDL_FingerID finger_ = -1;
};

int RunWindow(App& app, const RunOptions& o) {
  Window window(app, o);
  if (!window.ok()) {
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
    if (a == "--headless") out.headless = true;
    else if (a == "--no-vsync") out.vsync = false;
    else if (a == "--frames") {
      if (!ParseInt(next, 1, 10000000, out.frames)) { error = "--frames needs a whole number of frames, 1 or more"; return false; }
      ++i;
    } else if (a == "--fps") {
      if (!ParseInt(next, 1, 1000, out.fpsCap)) { error = "--fps needs a number from 1 to 1000"; return false; }
      ++i;
    } else if (a == "--screenshot") {
      if (!next || !*next) { error = "--screenshot needs a file name"; return false; }
      out.screenshot = next;
      ++i;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  return true;
}

int RunGame(App& app, const RunOptions& options) {
  return options.headless ? RunHeadless(app, options) : RunWindow(app, options);
}

}  // namespace engine
