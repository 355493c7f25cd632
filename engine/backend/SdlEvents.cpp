#include "engine/backend/SdlEvents.h"

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/input/InputService.h"

namespace engine {

namespace {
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
}  // namespace

void SdlEventRouter::Handle(const SDL_Event& e) {
  InputService& input = app_.Service<InputService>();
  float W = static_cast<float>(app_.screenWidth()), H = static_cast<float>(app_.screenHeight());
  switch (e.type) {
    case SDL_QUIT: app_.Quit(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: app_.Quit(); break;
        case SDL_WINDOWEVENT_MINIMIZED: app_.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: app_.SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.ReleaseAll();
          mouseDown_ = false;
          finger_ = -1;
          fingers_.clear();
          app_.SetFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: app_.SetFocus(true); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events SDL makes up from touches would count every tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 at{static_cast<float>(e.button.x), H - static_cast<float>(e.button.y)};
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = down;
        input.FeedPointer(at, mouseDown_);
      } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
        input.FeedPointer(at, mouseDown_);  // the other buttons read the pointer's position
        input.FeedMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.FeedPointer({static_cast<float>(e.motion.x), H - static_cast<float>(e.motion.y)}, mouseDown_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Counted here: asking SDL about a touch device it has not registered crashes.
      if (e.type == SDL_FINGERDOWN) fingers_.insert(e.tfinger.fingerId);
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      input.FeedTouchCount(static_cast<int>(fingers_.size()));
      if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = e.tfinger.fingerId;
      if (e.tfinger.fingerId != finger_) break;  // only the first finger is the pointer
      float lx = e.tfinger.x * W, ly = e.tfinger.y * H;
      if (window_ && renderer_) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh), &lx,
                                  &ly);
      }
      bool down = e.type != SDL_FINGERUP;
      input.FeedPointer({lx, H - ly}, down);
      if (!down) finger_ = -1;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode sym = e.key.keysym.sym;
      // A field that listens takes Backspace as a deletion (repeats included), not as
      // the back key, and Return as the end of its line.
      if (input.textInputActive() && e.type == SDL_KEYDOWN) {
        if (sym == SDLK_BACKSPACE) {
          input.FeedText("\b");
          break;
        }
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) input.FeedText("\n");
      }
      if (e.key.repeat) break;
      if (Key k = KeyOf(sym); k != Key::None) input.FeedKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT: input.FeedText(e.text.text); break;
    default: break;
  }
}

}  // namespace engine
