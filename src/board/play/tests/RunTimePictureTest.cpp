// The pictures the controller and the effects choose while a level plays (the armed
// items' cube, merges, the bonus flights, obstacles switching, the mascot) are all in
// their collections: every frame of each play, every live renderer is looked up.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

Data::BlockInfo Of(BlockType type, int32_t detail, int32_t life, BlockColor colour) {
  return Data::BlockInfo(static_cast<int32_t>(type), detail, life, static_cast<int32_t>(colour));
}
Data::BlockInfo Item(BlockItem kind, BlockColor colour) {
  return Of(BlockType::ITEM, static_cast<int32_t>(kind), 0, colour);
}
Data::BlockInfo Blocker(BlockBlocker kind, int32_t life, BlockColor colour = BlockColor::RANDOM) {
  return Of(BlockType::BLOCKER, static_cast<int32_t>(kind), life, colour);
}

// A blue and yellow checker with a red pair at the bottom left.
LevelPicture Checker(int touchLimit, std::vector<Data::MissionInfo> missions) {
  return RedRow(2, touchLimit, std::move(missions));
}

class RunTimePictureTest : public PuzzleFixture {};

TEST_F(RunTimePictureTest, EveryPictureChosenWhileALevelPlaysExists) {
  const auto endless = [] { return std::vector<Data::MissionInfo>{BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)}; };
  struct Case {
    const char* name;
    LevelPicture picture;
    std::function<void(PuzzleCtrl&)> arm;
    Point tap;
  };
  LevelPicture merge = Checker(20, endless());
  merge.blocks = {{4, 4, Item(BlockItem::COL, BlockColor::BLUE)}, {5, 4, Item(BlockItem::ROW, BlockColor::RED)}};
  LevelPicture extension = Checker(20, endless());
  extension.blocks = {{4, 4, Item(BlockItem::POP, BlockColor::BLUE)}, {5, 4, Item(BlockItem::BOMB, BlockColor::RED)}};
  LevelPicture obstacles = Checker(20, endless());
  obstacles.blocks = {{8, 8, Blocker(BlockBlocker::MIRRORON, 0)},       {7, 8, Blocker(BlockBlocker::MIRROROFF, 0)},
                      {6, 6, Blocker(BlockBlocker::TIMEBOMB, 3)},       {5, 6, Blocker(BlockBlocker::CHAMELEON, 0)},
                      {4, 6, Blocker(BlockBlocker::COBRA, 0)},          {3, 6, Blocker(BlockBlocker::ICE, 0)},
                      {2, 6, Blocker(BlockBlocker::POUCH, 0)},          {6, 3, Item(BlockItem::COL, BlockColor::BLUE)}};
  obstacles.layers = {{8, 4, LayerType::LOCK}, {7, 4, LayerType::UNLOCK}, {6, 4, LayerType::DUSTMAN}};
  const std::vector<Case> cases = {
      {"the armed colour item", Checker(20, endless()), [](PuzzleCtrl& c) { c.UseItemPop(); }, {4, 4}},
      {"the armed drill", Checker(20, endless()), [](PuzzleCtrl& c) { c.UseItemDrill(); }, {4, 4}},
      {"the armed column", Checker(20, endless()), [](PuzzleCtrl& c) { c.UseItemCol(); }, {4, 4}},
      {"two items merged", merge, nullptr, {4, 4}},
      {"a colour extension", extension, nullptr, {4, 4}},
      {"the obstacles' turn", obstacles, nullptr, {0, 0}},
      // Won with moves left: the bonus flights, the converted jewels, their firing and
      // the mascot's clear.
      {"the bonus of a won level", Checker(6, {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 2)}), nullptr,
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Play(c.picture);
    if (c.arm) c.arm(*ctrl);
    ASSERT_TRUE(Tap(c.tap.x, c.tap.y));
    std::set<std::string> missing = MissingPictures();
    for (double t = 0; t < 30 && (ctrl->touchBlocker || t < 2) && (clears.empty() || t < 4); t += app->frameDelta()) {
      app->Step();
      const std::set<std::string> now = MissingPictures();
      missing.insert(now.begin(), now.end());
    }
    EXPECT_TRUE(fails.empty());
    std::string names;
    for (const std::string& m : missing) names += " " + m;
    EXPECT_TRUE(missing.empty()) << "missing:" << names;
    EXPECT_FALSE(app->log().Contains("Sprite not found"));
  }
}

}  // namespace
}  // namespace board::test
