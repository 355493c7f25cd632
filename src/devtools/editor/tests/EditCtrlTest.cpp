// Painting the board with the mouse, and the board and panel to a level record and back.
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "src/board/core/Coordinate.h"
#include "src/devtools/editor/tests/EditorFixture.h"
#include "src/game/scenes/Director.h"

namespace devtools::test {
namespace {

using board::BlockBlocker;
using board::BlockColor;
using board::BlockType;
using board::LayerType;
using P = PaletteOp;

constexpr int32_t kNoLayer = -1;

// One stroke: a palette selection (or none), then a left or right drag over one cell.
struct Stroke {
  std::optional<PaletteOp> select;
  Point cell;
  bool right = false;
};

struct Expect {
  Point cell;
  int32_t layer;                          // kNoLayer: no layer view
  std::optional<Data::BlockInfo> block;   // none: no block view
};

class EditCtrlTest : public EditorTest {
 protected:
  void Run(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
      if (s.select) h->palette.Apply(*s.select);
      if (s.right) h->editCtrl->EraseCell(s.cell);
      else h->editCtrl->PaintCell(s.cell);
    }
  }
  // The world centre of a cell on screen.
  engine::Vec3 ScreenOf(Point cell) const {
    const engine::Vec3 world = board::Coordinate::PuzzleToWorld(cell);
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
  }
};

TEST_F(EditCtrlTest, StrokesPlaceWhatThePaletteHolds) {
  const Data::BlockInfo plain = Block(BlockType::NORMAL);
  const Data::BlockInfo red = Block(BlockType::NORMAL, 0, 0, I(BlockColor::RED));
  const Data::BlockInfo neighbour = Blocker(BlockBlocker::CRYSTALNEIGHBOR);
  const int32_t none = I(LayerType::NONE), cage = I(LayerType::CAGE);
  auto plainLayers = [](std::vector<Point> cells) {
    std::vector<Stroke> out;
    for (Point p : cells) out.push_back({P::OnClickLayerNONE, p});
    return out;
  };
  auto then = [](std::vector<Stroke> a, const std::vector<Stroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Point> square = {{3, 4}, {4, 4}, {4, 5}, {3, 5}};
  struct Case {
    const char* name;
    std::vector<Stroke> strokes;
    std::vector<Expect> expect;
    int refusals = 0;  // console lines about a crystal with no room
  };
  const std::vector<Case> cases = {
      {"a layer on an empty cell brings a jewel of random colour",
       {{P::OnClickLayerBUBBLE, {2, 2}}},
       {{{2, 2}, I(LayerType::BUBBLE), plain}}},
      {"a layer over a block changes only the layer",
       {{P::OnClickLayerNONE, {2, 2}}, {P::OnClickBlockRed, {2, 2}}, {P::OnClickLayerCAGE, {2, 2}}},
       {{{2, 2}, cage, red}}},
      {"no block without a layer", {{P::OnClickBlockRed, {5, 5}}}, {{{5, 5}, kNoLayer, std::nullopt}}},
      {"a crystal covers 2 by 2 and cannot start on its neighbour",
       then(plainLayers(square), {{P::OnClickCrystal, {3, 4}}, {std::nullopt, {4, 4}}}),
       {{{3, 4}, none, Blocker(BlockBlocker::CRYSTAL, 9)},
        {{4, 4}, none, neighbour},
        {{4, 5}, none, neighbour},
        {{3, 5}, none, neighbour}}},
      {"erasing one cell of a crystal leaves the other three",
       then(plainLayers(square), {{P::OnClickCrystal, {3, 4}}, {std::nullopt, {4, 5}, true}}),
       {{{3, 4}, none, Blocker(BlockBlocker::CRYSTAL, 9)},
        {{4, 4}, none, neighbour},
        {{4, 5}, none, std::nullopt},
        {{3, 5}, none, neighbour}}},
      {"a crystal in the last column or row is refused",
       then(plainLayers({{8, 2}, {2, 8}}),
            {{P::OnClickCrystal, {8, 2}}, {std::nullopt, {8, 2}}, {std::nullopt, {2, 8}}, {std::nullopt, {2, 8}}}),
       {{{8, 2}, none, plain}, {{2, 8}, none, plain}},
       2},
      {"erasing with the block tool leaves the layer",
       {{P::OnClickLayerBUBBLE, {1, 1}}, {P::OnClickBlockRed, {1, 1}, true}},
       {{{1, 1}, I(LayerType::BUBBLE), std::nullopt}}},
      {"erasing with the layer tool takes both",
       {{P::OnClickLayerBUBBLE, {1, 1}}, {std::nullopt, {1, 1}, true}},
       {{{1, 1}, kNoLayer, std::nullopt}}},
      {"erasing with the direction tool does nothing",
       {{P::OnClickLayerLOCK, {1, 1}}, {P::OnClickDirectionUP, {1, 1}, true}},
       {{{1, 1}, I(LayerType::LOCK), plain}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Run(c.strokes);
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(e.cell.ToString());
      EXPECT_EQ(LayerAt(e.cell.x, e.cell.y), e.layer);
      EXPECT_EQ(BlockAt(e.cell.x, e.cell.y), e.block);
    }
    // A held drag repeats the stroke every frame; the refusal is told once.
    EXPECT_EQ(app->log().Count("the crystal is not placed"), c.refusals);
  }
}

TEST_F(EditCtrlTest, ADirectionFillsItsRowOnTheBoardAndTheArrows) {
  h->LevelSelect(0);  // no files: an empty level with its 81 arrows
  h->LoadLevel();
  ASSERT_EQ(h->editCtrl->directionWidgets.size(), 81u);
  Select(P::OnClickDirectionUP);
  h->editCtrl->PaintCell({6, 2});
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      const auto want = y == 2 ? board::DirectionType::UP : board::DirectionType::DOWN;
      EXPECT_EQ(Grid().directions(x, y), want) << x << "," << y;
      EXPECT_EQ(h->editCtrl->directionWidgets[Cell(x, y)]->info.directionType, I(want)) << x << "," << y;
    }
}

// The mouse, as the developer drags it: right after entry a held button paints DOWN
// directions, then a layer follows the pointer cell by cell; positions off the board do
// nothing.
TEST_F(EditCtrlTest, AHeldButtonPaintsTheCellsThePointerCrosses) {
  EXPECT_TRUE(game::Director::Instance()->isEdit);
  h->InitFull();
  Select(P::OnClickDirectionUP);
  h->editCtrl->PaintCell({0, 3});
  h->palette.Reset();  // as on entry
  const engine::Vec3 a = ScreenOf({0, 3});
  engine::test::PointerDown(*app, {a.x, a.y});
  EXPECT_EQ(Grid().directions(8, 3), board::DirectionType::DOWN);
  EXPECT_EQ(BlockAt(0, 3), Block(BlockType::NORMAL));
  engine::test::PointerUp(*app, {a.x, a.y});

  h->editCtrl->Init();
  Select(P::OnClickLayerBUBBLE);
  engine::test::PointerDown(*app, {ScreenOf({1, 1}).x, ScreenOf({1, 1}).y});
  for (int32_t x = 2; x <= 5; ++x) engine::test::PointerMove(*app, {ScreenOf({x, 1}).x, ScreenOf({x, 1}).y});
  engine::test::PointerMove(*app, {ScreenOf({5, 1}).x, ScreenOf({5, 1}).y + 1000});
  engine::test::PointerUp(*app, {0, 0});
  for (int32_t x = 0; x < 9; ++x)
    EXPECT_EQ(LayerAt(x, 1), x >= 1 && x <= 5 ? I(LayerType::BUBBLE) : kNoLayer) << x;
  EXPECT_FALSE(h->editCtrl->CellAt({ScreenOf({8, 8}).x + 60, ScreenOf({8, 8}).y, 0}));
  ASSERT_TRUE(h->editCtrl->CellAt(ScreenOf({8, 0})));
  EXPECT_EQ(*h->editCtrl->CellAt(ScreenOf({8, 0})), Point(8, 0));
}

TEST_F(EditCtrlTest, AClearedBoardGivesAnEmptyLevel) {
  h->InitFull();
  h->Init();
  const auto level = h->GetLevel();
  ASSERT_EQ(level->layerInfo->size(), 81u);
  for (size_t i = 0; i < 81; ++i) {
    EXPECT_EQ((*level->layerInfo)[i].layerType, I(LayerType::EMPTY));
    EXPECT_EQ((*level->blockInfo)[i], Data::BlockInfo());
    EXPECT_EQ((*level->directionInfo)[i].directionType, I(board::DirectionType::DOWN));
  }
  EXPECT_FALSE(level->spawnInfo) << "an empty spawn list writes no array";
  EXPECT_FALSE(level->key);
  EXPECT_FALSE(level->item);
}

TEST_F(EditCtrlTest, TheMissionSlotsUpToTheFirstEmptyOneAreWritten) {
  auto& m = h->conditions.mission;
  m[0] = {I(board::MissionType::BLOCK), I(BlockType::BLOCKER), 0, I(BlockBlocker::LAMP), 4, 0};
  m[2] = {I(board::MissionType::LAYER), I(LayerType::BUBBLE), 0, 0, 6, 0};
  const auto level = h->GetLevel();
  ASSERT_EQ(level->missionInfo->size(), 1u);
  EXPECT_EQ((*level->missionInfo)[0].detailType, I(BlockBlocker::LAMP));
  h->conditions.spawn.push_back({I(BlockType::WATER), 0, 2, 0, 3, 1, 1, 2, {0, 8}});
  const auto spawning = h->GetLevel();
  ASSERT_TRUE(spawning->spawnInfo);
  ASSERT_EQ(spawning->spawnInfo->size(), 1u);
  EXPECT_EQ((*spawning->spawnInfo)[0].cols, std::vector<int32_t>({0, 8}));
  EXPECT_EQ((*spawning->spawnInfo)[0].interval, 2);
}

TEST_F(EditCtrlTest, ALevelWithFiveMissionsShowsFour) {
  Data::LevelData l = ValidLevel();
  for (int32_t i = 1; i <= 4; ++i) {
    Data::MissionInfo m = (*l.missionInfo)[0];
    m.missionCount = 10 + i;
    l.missionInfo->push_back(m);
  }
  *h->level = l;
  h->LoadLevel();
  EXPECT_EQ(h->conditions.mission[3].missionCount, 13);
  EXPECT_EQ(h->GetLevel()->missionInfo->size(), 4u);
}

// Every shipped level comes back from the board and the panel as it went in, but for
// what the editor does not keep (the item record, an empty spawn list written as none).
TEST_F(EditCtrlTest, EveryShippedLevelSurvivesShowingAndBuilding) {
  h->folder.root = std::string(NINEFOLD_SOURCE_DIR) + "/assets/levels";
  h->LoadLevelLength();
  ASSERT_GE(h->conditions.levelLength, 14);
  for (int32_t i = 0; i < h->conditions.levelLength; ++i) {
    SCOPED_TRACE(i);
    h->LevelSelect(i);
    Data::LevelData want = *h->level;
    h->LoadLevel();
    Data::LevelData got = *h->GetLevel();
    want.item.reset();
    if (want.spawnInfo && want.spawnInfo->empty()) want.spawnInfo.reset();
    got.stage = want.stage;
    EXPECT_TRUE(got.SameContent(want)) << LevelFolder::LevelText(got) << "\nwanted\n" << LevelFolder::LevelText(want);
  }
}

}  // namespace
}  // namespace devtools::test
