#pragma once
// The program's window path for tests and benches, without a display: a window on SDL's
// offscreen video driver with the software renderer, the App's screen letterboxed into it
// at its own size (a 450 x 800 window shows the 720 x 1280 game scaled down, as on a
// desktop), drawn by the painter and presented, every frame timed. Main thread only.
#include <memory>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class App;
class FontLibrary;
class Painter;
}  // namespace engine

namespace engine::test {

class TestWindow {
 public:
  TestWindow(App& app, int width, int height);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  bool ok() const { return painter_ != nullptr; }
  // Draws the App's frame as it stands and presents it; the seconds that took.
  double Draw();
  // From now on every frame of the App (or every `every`th one) ends with a Draw, until
  // this window goes.
  void DrawEveryFrame(int every = 1);
  // The seconds of every frame drawn, in order; the longest of them.
  const std::vector<double>& frameSeconds() const { return seconds_; }
  double longestFrame() const;
  Painter* painter() { return painter_.get(); }

 private:
  App& app_;
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<Painter> painter_;
  int hook_ = 0;
  long frames_ = 0;
  std::vector<double> seconds_;
};

}  // namespace engine::test
