#pragma once
// Turns SDL's events into the App's input and lifecycle: the left mouse button and the
// first finger are the pointer, the right and middle buttons the secondary ones, Escape
// and Backspace (and Android's back) the back key, typed text goes to a listening text
// field (which then takes Backspace), minimise and restore pause and resume, focus loss
// releases everything, closing the window quits.
#include <cstdint>
#include <set>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class App;

class SdlEventRouter {
 public:
  explicit SdlEventRouter(App& app) : app_(app) {}
  // Where touches are mapped through the letterbox; without one they span the screen.
  void SetTarget(SDL_Window* window, SDL_Renderer* renderer) {
    window_ = window;
    renderer_ = renderer;
  }
  void Handle(const SDL_Event& event);

 private:
  App& app_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool mouseDown_ = false;
  int64_t finger_ = -1;
  std::set<int64_t> fingers_;
};

}  // namespace engine
