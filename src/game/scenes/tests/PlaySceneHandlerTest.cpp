// The play scene's side of the controller's contract: the board's cell size, the level
// start, the six events and the continues.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/Coordinate.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/board/view/ViewTemplates.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"

namespace game {
namespace {

// Reds in the bottom-left corner (x < n on row 0), the rest alternating blue and yellow.
std::shared_ptr<Data::LevelData> Level(int reds, int touchLimit, int redMission) {
  // Builds a 9 x 9 level with one mission: collect redMission normal red blocks within touchLimit
  // taps. The reds touch one another along row 0, so the size of that run against redMission and
  // touchLimit decides whether a tap on (0, 0) wins, loses or leaves the level going.
  auto level = std::make_shared<Data::LevelData>();
  level->key = "levelData.scene";
  level->touchLimit = touchLimit;
  level->starCondition = std::vector<int32_t>{100, 200, 300};
  level->rate = std::vector<int32_t>{0, 0, 0, 0, 1, 0};
  Data::MissionInfo m;
  m.missionType = static_cast<int32_t>(board::MissionType::BLOCK);
  m.type = static_cast<int32_t>(board::BlockType::NORMAL);
  m.blockColor = static_cast<int32_t>(board::BlockColor::RED);
  m.missionCount = redMission;
  level->missionInfo = std::vector<Data::MissionInfo>{m};
  // One default entry per cell; the centring test later marks some of these layers EMPTY, using
  // the same index as the blocks.
  level->layerInfo = std::vector<Data::LayerInfo>(81);
  level->directionInfo = std::vector<Data::DirectionInfo>(81);
  std::vector<Data::BlockInfo> blocks(81);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      // With reds = 3, cells (0,0) to (2,0) are red, (3,0) has the odd sum 3 and is blue, (4,0) is
      // yellow. Side neighbours outside the run always differ in colour, so the reds are the only
      // touching group.
      const auto colour = y == 0 && x < reds ? board::BlockColor::RED
                          : (x + y) % 2      ? board::BlockColor::BLUE
                                             : board::BlockColor::YELLOW;
      // Cells are stored column by column: (2, 0) is at index 18 and (0, 2) at index 2.
      blocks[static_cast<size_t>(y + 9 * x)] = Data::BlockInfo(1, 0, 0, static_cast<int32_t>(colour));
    }
  level->blockInfo = blocks;
  return level;
}

class PlaySceneHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board::ViewTemplates::Register();
    board::OutlineTemplates::Register();
    // The tests choose a level through this shared Root; here it has none, which the last test
    // relies on.
    auto data = std::make_shared<Data::Root>();
    data->gamedata->key = "gamedata";
    Root::SetStaticInstance(data);
    engine::Object* cam = engine::Object::Create("Main Camera");
    // Half the visible height, so the camera shows 16 units from top to bottom.
    cam->AddComponent<engine::Camera>()->orthographicSize = 8;
    engine::Object* sceneObject = engine::Object::Create("PlayScene");
    scene = sceneObject->AddComponent<PlaySceneHandler>();
    scene->puzzleCtrl = board::PuzzleCtrlBuilder::Build(sceneObject);
  }
  void TearDown() override {
    // The cell size is static and SetCoordinate overwrites it, so it is put back to keep one
    // test's size out of the next.
    board::Coordinate::sizeX = 1;
    board::Coordinate::sizeY = 1;
    Root::ResetForTesting();
  }
  board::PuzzleCtrl& ctrl() { return *scene->puzzleCtrl; }
  // True means either that the board is open or that the level has ended, so a test that cares
  // which must check. False means neither came before the time ran out.
  bool Settle() {
    return app.RunUntil([this] { return !ctrl().touchBlocker || scene->clearResult || scene->failResult; }, 10);
  }
  // Touches the block directly, without screen or camera, and does not wait for the turn: settle
  // before it and after it. False when the cell holds no block.
  bool Tap(int x, int y) {
    board::BlockHandler* b = ctrl().grid->blocks(x, y).get();
    if (!b) return false;
    b->TouchBlock(nullptr);
    return true;
  }

  engine::test::TestApp app;
  PlaySceneHandler* scene = nullptr;
};

// The cell height is the smaller of (width - 0.3) / 9 and band / 9. Here the width gives 0.967; a
// band of 6.3 gives 0.7 and wins, a band of 12 gives 1.33 and loses. The cell width is 0.98 of the
// height.
TEST_F(PlaySceneHandlerTest, TheCellSizeFollowsTheScreenWidthOrTheBandBetweenTheAnchors) {
  struct Case {
    const char* name;
    float bandHeight;  // 0: no anchors
    float expectedY;
  };
  // A 720 x 1280 screen with a camera 16 units high shows 9 units across.
  const Case cases[] = {
      {"the width decides", 0, (9.0f - 0.3f) / 9.0f},
      {"a band shorter than the width's board", 6.3f, 0.7f},
      {"a band taller than the width's board", 12, (9.0f - 0.3f) / 9.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, so that a row without anchors does not inherit those of an earlier
    // one.
    scene->bottomPoint.reset();
    scene->topPoint.reset();
    if (c.bandHeight > 0) {
      engine::Object* bottom = engine::Object::Create("bottom");
      engine::Object* top = engine::Object::Create("top");
      bottom->transform().SetPosition({0, -3, 0});
      top->transform().SetPosition({0, -3 + c.bandHeight, 0});
      scene->bottomPoint = bottom;
      scene->topPoint = top;
    }
    scene->SetCoordinate();
    EXPECT_NEAR(board::Coordinate::sizeY, c.expectedY, 1e-4);
    EXPECT_NEAR(board::Coordinate::sizeX, 0.98f * c.expectedY, 1e-4);
  }
}

TEST_F(PlaySceneHandlerTest, ANarrowScreenSizesTheCellsByItsWidthOrTheMarkers) {
  // 5.3 units across a 720 x 1280 screen.
  engine::Camera::main()->orthographicSize = 5.3f * 1280.0f / 720.0f / 2.0f;
  engine::Object* bottom = engine::Object::Create("bottom");
  engine::Object* top = engine::Object::Create("top");
  scene->bottomPoint = bottom;
  scene->topPoint = top;
  // The width allows 5 / 9 = 0.556. A band of 6 would allow 0.667, so the width decides; a band of
  // 4 allows 0.444 and decides itself.
  const std::pair<float, float> cases[] = {{6, (5.3f - 0.3f) / 9.0f}, {4, 4.0f / 9.0f}};
  for (auto [band, cell] : cases) {
    // The bottom marker stays at height 0, so the top one's height is the band.
    top->transform().SetPosition({0, band, 0});
    scene->SetCoordinate();
    EXPECT_NEAR(board::Coordinate::sizeY, cell, 1e-4) << band;
    EXPECT_NEAR(board::Coordinate::sizeX, 0.98f * cell, 1e-4) << band;
  }
  EXPECT_NEAR(board::Coordinate::sizeY, 0.4444f, 1e-4);
}

// The board shifts by the distance from the middle of the used cells to the centre cell (4, 4).
// Columns 0 to 4 have their middle at 2, giving +2 cells; rows 5 to 8 have theirs at 6.5, giving
// -2.5.
TEST_F(PlaySceneHandlerTest, TheUsedCellsAreCentredBetweenTheMarkers) {
  struct Case {
    const char* name;
    int firstColumn, lastColumn, firstRow, lastRow;
    float x, y;  // in cells
  };
  const Case cases[] = {
      {"columns 0 and 8 empty", 1, 7, 0, 8, 0, 0},
      {"the whole board", 0, 8, 0, 8, 0, 0},
      {"the left half", 0, 4, 0, 8, 2, 0},
      {"the top rows", 0, 8, 5, 8, 0, -2.5f},
  };
  engine::Object* bottom = engine::Object::Create("bottom");
  engine::Object* top = engine::Object::Create("top");
  bottom->transform().SetPosition({0, -4, 0});
  top->transform().SetPosition({0, 6, 0});
  scene->bottomPoint = bottom;
  scene->topPoint = top;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh level for each row, so EMPTY marks do not pile up from case to case.
    auto level = Level(0, 5, 1);
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (x < c.firstColumn || x > c.lastColumn || y < c.firstRow || y > c.lastRow)
          (*level->layerInfo)[static_cast<size_t>(y + 9 * x)].layerType = static_cast<int32_t>(board::LayerType::EMPTY);
    scene->currentLevel = level;
    // The size comes before the position, because the expected offset is counted in cells of the
    // current size.
    scene->SetCoordinate();
    scene->SetCtrlPosition();
    const engine::Vec3 at = ctrl().transform().localPosition();
    EXPECT_NEAR(at.x, c.x * board::Coordinate::sizeX, 1e-4);
    EXPECT_NEAR(at.y, c.y * board::Coordinate::sizeY + 1, 1e-4) << "the markers' middle is at 1";
  }
}

TEST_F(PlaySceneHandlerTest, EnteringTheSceneStartsTheChosenLevelAtOnce) {
  // Set before the message is sent, since entering the scene takes its level from Root.
  Root::Data()->currentLevel = Level(2, 7, 10);
  engine::Object* sceneObject = scene->gameObject();
  sceneObject->SendMessage("OnEnterScene", std::any(sceneObject));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(ctrl().touchBlocker);
  EXPECT_EQ(scene->touchCount, 0);
  // Takes the two reds, short of the mission's ten, so the level goes on with 6 of its 7 moves.
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(scene->remainMoves, 6);
  EXPECT_EQ(scene->touchCount, 1);
}

TEST_F(PlaySceneHandlerTest, AWonLevelIsMarkedClear) {
  // Three reds for a mission of three: a single tap wins with moves to spare.
  scene->StartLevel(Level(3, 5, 3));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Tap(0, 0));
  // Waits for the result itself, as Settle would also return on a board that is merely open.
  ASSERT_TRUE(app.RunUntil([this] { return scene->clearResult.has_value(); }, 10));
  EXPECT_TRUE(scene->isPrevClear);
  EXPECT_EQ(scene->clearResult->gameOver, board::GameOver::CLEAR);
  EXPECT_FALSE(PlaySceneHandler::isProgressLevel) << "the clear closed the stage";
}

TEST_F(PlaySceneHandlerTest, AContinueAfterTheLastMoveGivesFiveMovesAndOpensTheBoard) {
  // One move and three reds against a mission of nine, so the only tap uses up the moves and
  // loses.
  scene->StartLevel(Level(3, 1, 9));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app.RunUntil([this] { return scene->failResult.has_value(); }, 10));
  EXPECT_EQ(scene->failResult->gameOver, board::GameOver::TOUCHLIMIT);
  // Time passes on purpose, to show that the lock holds and does not lapse by itself.
  app.RunFor(3);
  EXPECT_TRUE(ctrl().touchBlocker) << "no tap is taken while the continue is offered";
  scene->Continue(board::GameOver::TOUCHLIMIT);
  // The moves are there as soon as Continue returns, while the board may take some frames to open.
  EXPECT_EQ(scene->remainMoves, 5);
  ASSERT_TRUE(app.RunUntil([this] { return !ctrl().touchBlocker; }, 5));
  EXPECT_FALSE(scene->failResult) << "the continue answered the failure";
}

TEST_F(PlaySceneHandlerTest, EnteringWithoutAChosenLevelStartsNothing) {
  scene->gameObject()->SendMessage("OnEnterScene", std::any(scene->gameObject()));
  EXPECT_TRUE(app.log().Contains("PlaySceneHandler.OnEnterScene : no level was chosen"));
  EXPECT_EQ(ctrl().currentLevel, nullptr);
}

}  // namespace
}  // namespace game
