// SDL events reach the App's input and lifecycle; the command line is read strictly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/GameRunner.h"
#include "engine/backend/SdlEvents.h"
#include "engine/input/InputService.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class EventsTest : public ::testing::Test {
 protected:
  TestApp t;
  SdlEventRouter router{t.app()};
  InputService& input() { return t.app().Service<InputService>(); }
};

TEST_F(EventsTest, MouseButtonIsThePointerWithTheOriginAtTheBottom) {
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  t.Step();
  EXPECT_TRUE(input().pointerPressedThisFrame());
  EXPECT_EQ(input().pointerPosition(), Vec2(100, 1280 - 200));
  router.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
  t.Step();
  EXPECT_TRUE(input().pointerReleasedThisFrame());
}

TEST_F(EventsTest, MouseEventsMadeUpFromTouchesAreIgnored) {
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  t.Step();
  EXPECT_FALSE(input().pointerHeld());
}

TEST_F(EventsTest, FirstFingerIsThePointerAndOthersAreNot) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  router.Handle(e);
  SDL_Event second = e;
  second.tfinger.fingerId = 8;
  second.tfinger.x = 0.9f;
  router.Handle(second);
  t.Step();
  EXPECT_TRUE(input().pointerHeld());
  EXPECT_EQ(input().pointerPosition(), Vec2(360, 1280 - 320));
  second.type = SDL_FINGERUP;
  router.Handle(second);
  t.Step();
  EXPECT_TRUE(input().pointerHeld());  // the second finger lifting changes nothing
  e.type = SDL_FINGERUP;
  router.Handle(e);
  t.Step();
  EXPECT_TRUE(input().pointerReleasedThisFrame());
}

TEST_F(EventsTest, EscapeBackspaceAndAndroidBackAreTheBackKey) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    router.Handle(KeyEvent(SDL_KEYDOWN, k));
    t.Step();
    EXPECT_TRUE(input().KeyPressedThisFrame(Key::Escape)) << k;
    router.Handle(KeyEvent(SDL_KEYUP, k));
    t.Step();
    EXPECT_FALSE(input().KeyHeld(Key::Escape)) << k;
  }
}

TEST_F(EventsTest, MinimiseRestoreFocusAndClose) {
  router.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(t.app().paused());
  router.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(t.app().paused());
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
  t.Step();
  router.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(t.app().focused());
  t.Step();
  EXPECT_FALSE(input().pointerHeld());  // nothing stays pressed behind the player's back
  router.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(t.app().focused());
  EXPECT_FALSE(t.app().quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  router.Handle(quit);
  EXPECT_TRUE(t.app().quitRequested());
}

TEST(RunOptionsTest, CommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    bool headless;
    int frames;
    std::string shot;
    bool help = false;
    std::string link = "";
  };
  const std::vector<Case> cases = {
      {{"ninefold"}, true, false, 0, ""},
      {{"ninefold", "--help"}, true, false, 0, "", true},
      {{"ninefold", "--headless", "-h"}, true, true, 0, "", true},
      {{"ninefold", "--headless", "--frames", "12", "--screenshot", "a.png"}, true, true, 12, "a.png"},
      {{"ninefold", "--frames"}, false, false, 0, ""},
      {{"ninefold", "--frames", "0"}, false, false, 0, ""},
      {{"ninefold", "--frames", "-3"}, false, false, 0, ""},
      {{"ninefold", "--frames", "12x"}, false, false, 0, ""},
      {{"ninefold", "--frames", "99999999999999"}, false, false, 0, ""},
      {{"ninefold", "--screenshot"}, false, false, 0, ""},
      {{"ninefold", "--demo", "pictures"}, true, true, 0, ""},  // a demo plays headless
      {{"ninefold", "--demo"}, false, false, 0, ""},
      {{"ninefold", "--fps", "0"}, false, false, 0, ""},
      {{"ninefold", "--bogus"}, false, false, 0, ""},
      {{"ninefold", "--headless", "ninefold-tledu://set?UserLv=1"}, true, true, 0, "", false, "ninefold-tledu://set?UserLv=1"},
      {{"ninefold", "a-tledu://x", "b-tledu://y"}, false, false, 0, ""},
      {{"ninefold", "set"}, false, false, 0, ""},
  };
  for (auto& c : cases) {
    RunOptions o;
    std::string error;
    bool ok = ParseRunOptions(static_cast<int>(c.args.size()), c.args.data(), o, error);
    std::string line;
    for (auto* a : c.args) line += std::string(a) + " ";
    EXPECT_EQ(ok, c.ok) << line;
    EXPECT_EQ(error.empty(), c.ok) << line;
    if (ok && c.ok) {
      EXPECT_EQ(o.headless, c.headless) << line;
      EXPECT_EQ(o.frames, c.frames) << line;
      EXPECT_EQ(o.screenshot, c.shot) << line;
      EXPECT_EQ(o.help, c.help) << line;
      EXPECT_EQ(o.launchLink, c.link) << line;
    }
  }
}

TEST(RunGameTest, HeadlessRunStepsTheFramesAndLeavesTheScreenshot) {
  TestApp t;
  std::string path = std::string(NINEFOLD_BINARY_DIR) + "/run-game-test.png";
  std::remove(path.c_str());
  RunOptions o;
  o.headless = true;
  o.frames = 5;
  o.screenshot = path;
  int before = t.app().time().frameCount;
  EXPECT_EQ(RunGame(t.app(), o), 0);
  EXPECT_EQ(t.app().time().frameCount - before, 5);
  EXPECT_TRUE(t.log().Contains("Screenshot written to " + path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  o.screenshot = "/nonexistent-dir/x.png";
  EXPECT_EQ(RunGame(t.app(), o), 1);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Sets an environment variable (or clears it, for nullptr) until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

TEST(RunGameTest, AWindowWithoutADisplaySaysToRunHeadlessAndEndsWithTwo) {
  TestApp t;
  ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  RunOptions o;
  o.frames = 3;
  const int before = t.app().time().frameCount;
  EXPECT_EQ(RunGame(t.app(), o), 2);
  EXPECT_TRUE(t.log().Contains("run with --headless"));
  EXPECT_EQ(t.app().time().frameCount, before) << "nothing runs unseen";
}

TEST(RunGameTest, AnAssetsFolderThatIsMissingOrUnreadableIsNamed) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("ninefold-assets-" + std::to_string(::getpid()));
  fs::create_directories(root / "good");
  std::FILE* f = std::fopen((root / "file").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  struct Case {
    fs::path folder;
    const char* says;  // nullptr: fine
  };
  for (const Case& c : {Case{root / "good", nullptr}, Case{root / "none", "is missing"}, Case{root / "file", "is not a folder"},
                        Case{"", "is missing"}}) {
    const std::string problem = CheckAssetsFolder(c.folder.string());
    if (!c.says) {
      EXPECT_EQ(problem, "") << c.folder;
      continue;
    }
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.folder.string()), std::string::npos) << "names the folder: " << problem;
  }
  // A folder whose entries cannot be listed (a superuser may read it anyway).
  fs::create_directories(root / "locked");
  fs::permissions(root / "locked", fs::perms::none);
  if (::geteuid() != 0) {
    EXPECT_NE(CheckAssetsFolder((root / "locked").string()).find("cannot be read"), std::string::npos);
  }
  fs::permissions(root / "locked", fs::perms::owner_all);
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine::test
