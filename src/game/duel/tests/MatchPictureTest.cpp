// A duel drawn by the headless renderer while the opponent's finger shows: the two
// sides' cells look different, and the finger is drawn on the cell it chose.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "src/board/core/Coordinate.h"
#include "src/game/duel/tests/MatchFixture.h"

namespace game::test {
namespace {

class MatchPictureTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    engine::Object* camObj = engine::Object::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    camera->backgroundColor = {0x6a / 255.0f, 0x54 / 255.0f, 0x9e / 255.0f, 1};
    const float c = (9 - 0.3f) / 9;
    board::Coordinate::sizeX = 0.98f * c;
    board::Coordinate::sizeY = c;
    dir = std::filesystem::temp_directory_path() / ("ninefold-duel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    board::Coordinate::sizeX = board::Coordinate::sizeY = 1;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    MatchFixture::TearDown();
  }
  engine::Image Shot(const std::string& name) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(app->app().Screenshot(path));
    std::error_code ec;
    std::filesystem::copy_file(path, std::string(NINEFOLD_BINARY_DIR) + "/" + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return engine::LoadPng(path);
  }
  // The colour at a point of a cell, given in cells from its centre.
  uint32_t AtCell(const engine::Image& img, Point p, float dx = 0, float dy = 0) const {
    const engine::Vec3 w = board::Coordinate::PuzzleToWorld(p);
    const engine::Vec3 s = camera->WorldToScreenPoint(
        {w.x + dx * board::Coordinate::sizeX, w.y + dy * board::Coordinate::sizeY, 0});
    return img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y)) & 0xFFFFFFu;
  }

  engine::Camera* camera = nullptr;
  std::filesystem::path dir;
};

TEST_F(MatchPictureTest, MidDuelTheSidesDifferAndTheOpponentsFingerShowsOnItsChoice) {
  Deal(FullLayout(), MatchLevelInfo::NORMAL);
  Paint({Checker({{{0, 0}, 'R'}, {{1, 0}, 'R'}, {{6, 6}, 'G'}, {{6, 7}, 'G'}, {{7, 7}, 'G'}}), OwnersBelow(5), {}});
  engine::HeadlessRenderer renderer(app->app());
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(RunToHandOver());
  app->RunFor(1);
  const engine::Image waiting = Shot("duel-waiting.png");
  ASSERT_TRUE(app->RunUntil([this] { return Count("finger:") == 1; }, 10));
  app->RunFor(0.3);
  const engine::Image img = Shot("duel-mid.png");
  ASSERT_FALSE(img.empty());

  // The corner of a cell shows its layer under the block: the opponent's is jam-tinted.
  const uint32_t mine = AtCell(img, {2, 2}, -0.46f, -0.46f);
  const uint32_t theirs = AtCell(img, {2, 7}, -0.46f, -0.46f);
  EXPECT_NE(mine, theirs);
  const auto redOf = [](uint32_t c) { return static_cast<int>((c >> 16) & 0xff); };
  const auto blueOf = [](uint32_t c) { return static_cast<int>(c & 0xff); };
  EXPECT_GT(redOf(theirs) - blueOf(theirs), redOf(mine) - blueOf(mine)) << "the opponent's cells lean to red";

  // The finger is drawn over the cell the opponent chose, and only there.
  const auto changedIn = [&](Point p) {
    int changed = 0;
    for (float dx = -0.4f; dx <= 0.4f; dx += 0.1f)
      for (float dy = -0.4f; dy <= 0.4f; dy += 0.1f) changed += AtCell(img, p, dx, dy) != AtCell(waiting, p, dx, dy);
    return changed;
  };
  ASSERT_NE(lastFinger, Point(-1, -1));
  EXPECT_GT(changedIn(lastFinger), 10);
  const Point far(lastFinger.x < 4 ? 8 : 0, lastFinger.y < 4 ? 8 : 0);
  EXPECT_EQ(changedIn(far), 0);
}

}  // namespace
}  // namespace game::test
