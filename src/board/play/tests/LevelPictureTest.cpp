// A level with every layer kind, every blocker with its lives, items, sinkers with their
// exit arrows, water and holes, laid out by the real controller and drawn by the headless
// renderer: the picture shows the board where the level has cells and nothing where it
// has none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "src/board/core/Coordinate.h"
#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

constexpr uint32_t kBackdrop = 0x6a549e;  // the camera's clear colour, RGB

Data::BlockInfo Blocker(BlockBlocker kind, int32_t life, BlockColor colour = BlockColor::RED) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER), static_cast<int32_t>(kind), life,
                         static_cast<int32_t>(colour));
}
Data::BlockInfo Item(BlockItem kind, BlockColor colour = BlockColor::BLUE) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(kind), 0, static_cast<int32_t>(colour));
}
Data::BlockInfo Sinker(BlockSinker kind) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::SINKER), static_cast<int32_t>(kind), 0, 0);
}

class LevelPictureTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    engine::Object* camObj = engine::Object::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    camera->backgroundColor = {0x6a / 255.0f, 0x54 / 255.0f, 0x9e / 255.0f, 1};
    const float c = (9 - 0.3f) / 9;
    Coordinate::sizeX = 0.98f * c;
    Coordinate::sizeY = c;
    dir = std::filesystem::temp_directory_path() / ("ninefold-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    Coordinate::sizeX = Coordinate::sizeY = 1;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    PuzzleFixture::TearDown();
  }

  uint32_t AtCell(const engine::Image& img, int x, int y, float dx = 0, float dy = 0) const {
    engine::Vec3 w = Coordinate::PuzzleToWorld(Point{x, y});
    engine::Vec3 s = camera->WorldToScreenPoint({w.x + dx * Coordinate::sizeX, w.y + dy * Coordinate::sizeY, 0});
    return img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y)) & 0xFFFFFFu;
  }

  // The frame as drawn now; also left in the build folder as `kept` for a person to look at.
  engine::Image Shot(const std::string& kept) {
    const std::string path = (dir / kept).string();
    if (!app->app().Screenshot(path)) return {};
    std::error_code ec;
    std::filesystem::copy_file(path, std::string(NINEFOLD_BINARY_DIR) + "/" + kept,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return engine::LoadPng(path);
  }

  engine::Camera* camera = nullptr;
  std::filesystem::path dir;
};

TEST_F(LevelPictureTest, EveryKindOfCellIsDrawnAndHolesStayEmpty) {
  LevelPicture p;
  p.rows = {"BRGYPOBRG", "RGYPOBRGY", "GYPOBRGYP", "Y...OB..B", "POBRGYPOB",
            "OBRGYPOBR", "BRGYPOBRG", "RGYPOBRGY", "GYPOBRGYP"};
  // A sinker goal puts the exit arrows under the columns.
  p.missions = {BlockMission(BlockType::SINKER, static_cast<int32_t>(BlockSinker::CROWN_DOWN), BlockColor::RANDOM, 1)};
  p.rate = {1, 1, 1, 1, 1, 1};
  p.waterRows = 2;
  // Blockers with lives along the top rows, items and sinkers lower down.
  const BlockBlocker blockers[] = {BlockBlocker::MAGICBALL, BlockBlocker::STONESLAB, BlockBlocker::LAMP,
                                   BlockBlocker::ICE,       BlockBlocker::TIMEBOMB,  BlockBlocker::BROOCH,
                                   BlockBlocker::MAGICPOT,  BlockBlocker::CHAMELEON, BlockBlocker::SHELL,
                                   BlockBlocker::COLORSTONESLAB, BlockBlocker::POUCH, BlockBlocker::QUARTZ,
                                   BlockBlocker::HARP,      BlockBlocker::BUTTERFLY, BlockBlocker::MIRRORON,
                                   BlockBlocker::MIRROROFF, BlockBlocker::COBRA};
  int i = 0;
  for (BlockBlocker kind : blockers) {
    const int x = i % 9, y = 8 - i / 9;
    p.blocks.push_back({x, y, Blocker(kind, 1 + i % 3)});
    ++i;
  }
  p.blocks.push_back({7, 2, Blocker(BlockBlocker::CRYSTAL, 5)});
  const BlockItem items[] = {BlockItem::COL, BlockItem::ROW, BlockItem::BOMB, BlockItem::POP};
  for (int k = 0; k < 4; ++k) p.blocks.push_back({k, 4, Item(items[k])});
  p.blocks.push_back({5, 3, Sinker(BlockSinker::CROWN_DOWN)});
  p.blocks.push_back({6, 3, Sinker(BlockSinker::KEY_DOWN)});
  p.blocks.push_back({4, 2, Data::BlockInfo(static_cast<int32_t>(BlockType::COMBINATION), 0, 2, 0)});
  p.blocks.push_back({2, 1, Data::BlockInfo(static_cast<int32_t>(BlockType::WATER), 0, 0, static_cast<int32_t>(BlockColor::BLUE))});
  p.blocks.push_back({3, 1, Data::BlockInfo(static_cast<int32_t>(BlockType::EMPTYWATER), 0, 0, 0)});
  const LayerType layers[] = {LayerType::BUBBLE, LayerType::CAGE, LayerType::LOCK, LayerType::UNLOCK,
                              LayerType::DUSTMAN, LayerType::JAM};
  for (int k = 0; k < 6; ++k) p.layers.push_back({k + 2, 0, layers[k]});
  Play(p);

  engine::HeadlessRenderer renderer(app->app());
  app->RunFrames(2);
  const engine::Image img = Shot("level-every-kind.png");
  ASSERT_FALSE(img.empty());

  // Holes in row 5 (x 1..3 and 6..7) show the backdrop; board cells do not.
  for (int x : {1, 2, 3, 6, 7}) EXPECT_EQ(AtCell(img, x, 5), kBackdrop) << "hole at " << x;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      if (y == 5 && (x == 1 || x == 2 || x == 3 || x == 6 || x == 7)) continue;
      EXPECT_NE(AtCell(img, x, y), kBackdrop) << "cell " << x << "," << y << " is not drawn";
    }
  // The outline runs just outside the board's edge, on the backdrop's side.
  int outlined = 0;
  for (int y = 0; y < 9; ++y)
    if (AtCell(img, 0, y, -0.56f) != kBackdrop) ++outlined;
  EXPECT_GE(outlined, 6) << "the dashed frame along the left side";
  // The sinkers' exit arrows sit under the lowest cell of their columns.
  for (int x : {0, 4, 8}) EXPECT_NE(AtCell(img, x, 0, 0, -0.75f), kBackdrop) << "an exit arrow below column " << x;
  EXPECT_EQ(AtCell(img, 4, 0, 0, -1.6f), kBackdrop) << "nothing further below the board";
}

// Water reads at a glance: the surface line runs from the board's left edge to its right
// edge, and the rows under it are tinted while the rows above are not.
TEST_F(LevelPictureTest, TheWaterSurfaceSpansTheBoardAndTheRowsUnderItAreTinted) {
  LevelPicture p;
  p.rows = {"BRGYPOBRG", "RGYPOBRGY", "GYPOBRGYP", "YPOBRGYPO", "POBRGYPOB",
            "OBRGYPOBR", "BRGYPOBRG", "RGYPOBRGY", "GYPOBRGYP"};
  p.rate = {1, 1, 1, 1, 1, 1};
  p.waterRows = 4;
  Play(p);
  engine::HeadlessRenderer renderer(app->app());
  app->RunFor(1.0);  // the surface rises to the line
  const engine::Image img = Shot("level-water.png");
  ASSERT_FALSE(img.empty());
  const auto blue = [](uint32_t c) { return static_cast<int>(c & 0xFF) - static_cast<int>((c >> 16) & 0xFF); };
  // Between the jewels, where the board's backing shows: bluer under the line than above.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 3; ++y)  // under the surface's own row
      EXPECT_GT(blue(AtCell(img, x, y, 0.47f, -0.47f)), blue(AtCell(img, x, 7, 0.47f, -0.47f)) + 25)
          << "row " << y << " col " << x << " is tinted";
  // The surface line: its colour at the board's left edge, its middle and its right edge.
  const engine::Vec3 surface = ctrl->water->transform().position();
  for (float x : {Coordinate::PuzzleToWorld(0, 0).x - 0.4f * Coordinate::sizeX, surface.x,
                  Coordinate::PuzzleToWorld(8, 0).x + 0.4f * Coordinate::sizeX}) {
    const engine::Vec3 s = camera->WorldToScreenPoint({x, surface.y, 0});
    const uint32_t c = img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y)) & 0xFFFFFFu;
    EXPECT_GT(blue(c), 60) << "the surface at x " << x;
  }
}

// The mascot beside the board is drawn, and what it draws changes when the level is won.
TEST_F(LevelPictureTest, TheMascotIsDrawnAndShowsTheClear) {
  Play(RedRow(2, 1, {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 2)}));
  engine::HeadlessRenderer renderer(app->app());
  // The mascot's square on the screen, a little inside its picture.
  const engine::Vec3 at = ctrl->joyAnimator->transform().position();
  const engine::Vec3 lo = camera->WorldToScreenPoint({at.x - 0.6f, at.y - 0.6f, 0});
  const engine::Vec3 hi = camera->WorldToScreenPoint({at.x + 0.6f, at.y + 0.6f, 0});
  const auto drawnAndChanged = [&](const engine::Image& img, const engine::Image* before) {
    int drawn = 0, changed = 0;
    for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
      for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
        const uint32_t c = img.At(x, img.height - 1 - y) & 0xFFFFFFu;
        drawn += c != kBackdrop;
        changed += before && c != (before->At(x, img.height - 1 - y) & 0xFFFFFFu);
      }
    return std::make_pair(drawn, changed);
  };
  const engine::Image idle = Shot("mascot-idle.png");
  ASSERT_FALSE(idle.empty());
  const int area = static_cast<int>((hi.x - lo.x) * (hi.y - lo.y));
  EXPECT_GT(drawnAndChanged(idle, nullptr).first, area / 3) << "the mascot covers its place";

  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app->RunUntil([this] { return ctrl->joyAnimator->CurrentAnimation() == "ani_joy_clear"; }, 5));
  app->RunFor(0.5);
  const engine::Image cheering = Shot("mascot-clear.png");
  ASSERT_FALSE(cheering.empty());
  const auto [drawn, changed] = drawnAndChanged(cheering, &idle);
  EXPECT_GT(drawn, area / 3);
  EXPECT_GT(changed, area / 10) << "the clear animation draws other pictures";
}

}  // namespace
}  // namespace board::test
