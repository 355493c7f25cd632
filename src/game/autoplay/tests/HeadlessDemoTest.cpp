// The game playing level 1 by itself leaves three pictures of it and a contact sheet.
#include "src/game/autoplay/HeadlessDemo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/data/DataContainer.h"
#include "src/game/autoplay/StandalonePlay.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/tests/GameLaunch.h"

namespace game {
namespace {

TEST(HeadlessDemoTest, LevelOneIsPlayedThroughTheScreenAndLeavesItsPictures) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ninefold-demo-" + std::to_string(::getpid())) / "pictures";
  fs::remove_all(dir.parent_path());
  engine::test::TestApp t;
  engine::HeadlessRenderer renderer(t.app());
  ASSERT_NE(StartStandalonePlay(), nullptr);
  HeadlessDemo::Start(dir.string());
  ASSERT_TRUE(t.RunUntil([&] { return t.app().quitRequested(); }, 300)) << "the demo quits when it is done";

  EXPECT_TRUE(t.log().Contains("HeadlessDemo: level 1 won")) << "level 1 is an easy win";
  std::vector<engine::Image> moments;
  for (const char* name : {HeadlessDemo::kStart, HeadlessDemo::kTurn, HeadlessDemo::kEnd}) {
    moments.push_back(engine::LoadPng((dir / name).string()));
    EXPECT_EQ(moments.back().width, 720) << name;
    EXPECT_EQ(moments.back().height, 1280) << name;
  }
  EXPECT_NE(moments[0].pixels, moments[1].pixels) << "the turn is not the start";
  EXPECT_NE(moments[1].pixels, moments[2].pixels) << "the end is not the turn";
  const engine::Image sheet = engine::LoadPng((dir / HeadlessDemo::kSheet).string());
  EXPECT_GT(sheet.width, 3 * 360) << "three pictures side by side";
  EXPECT_LT(sheet.height, 800);
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 0);
  fs::remove_all(dir.parent_path());
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

// The program's own start: the director opens the title, whose picture is kept and whose
// play button the demo taps through the screen before it plays level 1.
TEST(HeadlessDemoTest, FromTheDirectorsStartTheTitleIsPicturedAndItsButtonLeadsIntoLevelOne) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ninefold-demo-title-" + std::to_string(::getpid())) / "pictures";
  fs::remove_all(dir.parent_path());
  test::GameLaunch game;
  engine::HeadlessRenderer renderer(game.t().app());
  game.Start();
  HeadlessDemo::Start(dir.string());
  ASSERT_TRUE(game.t().RunUntil([&] { return game.t().app().quitRequested(); }, 300));
  EXPECT_TRUE(game.t().log().Contains("HeadlessDemo: level 1 won")) << "the title was passed";
  EXPECT_FALSE(game.t().log().Contains("has no button to answer it")) << "nothing over the title needed putting aside";
  const engine::Image title = engine::LoadPng((dir / HeadlessDemo::kTitle).string());
  const engine::Image start = engine::LoadPng((dir / HeadlessDemo::kStart).string());
  EXPECT_EQ(title.width, 720);
  EXPECT_NE(title.pixels, start.pixels);
  EXPECT_GT(engine::LoadPng((dir / HeadlessDemo::kSheet).string()).width, 4 * 360) << "four pictures side by side";
  fs::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace game
