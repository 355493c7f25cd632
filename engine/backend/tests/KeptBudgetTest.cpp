// What the painter keeps from frame to frame stays inside its budget, however many sizes
// a tween asks for; what was drawn longest ago goes first, and the first time is said.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextureStore.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

class KeptBudgetTest : public ::testing::Test {
 protected:
  KeptBudgetTest()
      : target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(target)) {
    previous = Console::SetSink([this](LogType, const std::string& m) { logged.push_back(m); });
  }
  ~KeptBudgetTest() override {
    Console::SetSink(previous);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }
  // One frame that draws the dot at each of `sizes`; the pictures it made.
  int Frame(TextureStore& store, const std::vector<int>& sizes) {
    store.BeginFrame(++frame);
    TextureStore::Texture* dot = store.Dot();
    EXPECT_NE(dot, nullptr);
    for (int s : sizes) EXPECT_NE(store.PictureOf(*dot, SDL_Rect{0, 0, dot->width, dot->height}, s, s, true), nullptr);
    const int made = store.picturesMade();
    store.EndFrame();
    return made;
  }
  int Said(const std::string& part) const {
    int n = 0;
    for (const auto& m : logged) n += m.find(part) != std::string::npos;
    return n;
  }

  SDL_Surface* target;
  SDL_Renderer* renderer;
  FontLibrary fonts;
  Console::Sink previous;
  std::vector<std::string> logged;
  uint64_t frame = 0;
};

TEST_F(KeptBudgetTest, ATweenedSizeIsMadeForItsFrameAloneAndASteadyOneIsKept) {
  ASSERT_TRUE(renderer);
  TextureStore store(renderer, fonts, true);
  // A size that grows every frame is never kept.
  for (int s = 20; s < 220; ++s) Frame(store, {s});
  EXPECT_EQ(store.keptBytes(), 0u);
  // Asked for in two frames running, a size is kept and no longer made.
  EXPECT_EQ(Frame(store, {90, 40}), 2);
  EXPECT_EQ(Frame(store, {90, 40}), 2);
  EXPECT_EQ(Frame(store, {90, 40}), 0);
  EXPECT_EQ(store.keptBytes(), size_t{90 * 90 + 40 * 40} * 4 * 2);  // texture and pixels
}

TEST_F(KeptBudgetTest, TheLeastRecentlyDrawnGoWhenTheBudgetIsPassedAndThatIsSaidOnce) {
  ASSERT_TRUE(renderer);
  auto bytes = [](int side) { return size_t(side) * side * 4 * 2; };  // texture and pixels
  const size_t budget = bytes(100) + bytes(101) + bytes(102) + 1000;  // three, not four
  TextureStore store(renderer, fonts, true, budget);
  for (int s : {100, 100}) Frame(store, {s});  // kept
  for (int round = 0; round < 2; ++round) Frame(store, {101});
  for (int round = 0; round < 2; ++round) Frame(store, {102});
  EXPECT_LE(store.keptBytes(), budget);
  EXPECT_EQ(Said("budget"), 0);
  for (int round = 0; round < 2; ++round) Frame(store, {103});
  EXPECT_LE(store.keptBytes(), budget);
  EXPECT_EQ(Said("budget"), 1);
  // The oldest went; the newer ones are still there and are not made again.
  EXPECT_EQ(Frame(store, {102, 103}), 0);
  EXPECT_EQ(Frame(store, {100}), 1);
  for (int round = 0; round < 6; ++round) Frame(store, {104 + round, 104 + round});
  EXPECT_EQ(Said("budget"), 1);
  // What one frame draws stays, even past the budget: dropped, it would be made every frame.
  Frame(store, {100, 101, 102, 103});
  Frame(store, {100, 101, 102, 103});
  EXPECT_EQ(Frame(store, {100, 101, 102, 103}), 0);
  EXPECT_GT(store.keptBytes(), budget);
}

}  // namespace
}  // namespace engine
