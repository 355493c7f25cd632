// The editor's screen in the running game, driven by scripted mouse input and keys only,
// over a copy of the shipped level folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/core/Coordinate.h"
#include "src/devtools/editor/EditScene.h"
#include "src/devtools/editor/EditSceneHandler.h"
#include "src/devtools/editor/tests/EditorFixture.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/LevelPack.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/tests/GameLaunch.h"

namespace devtools::test {
namespace {

namespace fs = std::filesystem;
using engine::Object;
using engine::Vec2;

class EditSceneTest : public ::testing::Test {
 protected:
  fs::path root;
  std::unique_ptr<game::test::GameLaunch> g;
  EditScene* screen = nullptr;

  void SetUp() override {
    root = fs::temp_directory_path() / ("nf_editscene_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(NINEFOLD_SOURCE_DIR) / "assets/levels/MASTER", root / "MASTER");
    g = std::make_unique<game::test::GameLaunch>();
    const int install = EditScene::RegisterStartup(false);  // as the program does
    const bool started = g->StartToTitle();
    engine::LoadPhases::Unregister(install);
    ASSERT_TRUE(started);
    engine::Transform* member = Object::Find(scene::Scene::kGameSceneName)->transform().Find(EditScene::kName);
    ASSERT_TRUE(member);
    screen = member->gameObject()->GetComponent<EditScene>();
    screen->handler->folder.root = root.string();
  }
  void TearDown() override {
    g.reset();
    fs::remove_all(root);
  }
  engine::test::TestApp& t() { return g->t(); }
  EditSceneHandler& model() { return *screen->handler; }

  // The screen point of a control of the editor, by its object's name.
  Vec2 Control(const std::string& name) {
    engine::Transform* found = screen->gameObject()->transform().Find("Canvas/" + name);
    EXPECT_TRUE(found) << name;
    if (!found) return {};
    engine::Vec3 c[4];
    engine::ui::RectTransform::Of(found->gameObject())->GetWorldCorners(c);
    auto* canvas = screen->gameObject()->transform().Find("Canvas")->gameObject()->GetComponent<engine::ui::Canvas>();
    return engine::test::WorldToScreen((c[0] + c[2]) * 0.5f, canvas->renderCamera());
  }
  void Click(const std::string& name) { engine::test::TapScreen(t(), Control(name)); }
  Vec2 CellPoint(int x, int y) {
    return engine::test::WorldToScreen(board::Coordinate::PuzzleToWorld({x, y}), screen->cam.get());
  }
  void Type(const std::string& field, const std::string& text) {
    Click(field);
    engine::test::TypeText(t(), text + "\n");
  }
};

TEST_F(EditSceneTest, ANewLevelMadeByMouseAndKeysIsSavedAndPlayed) {
  scene::Scene::ChangeTo(EditScene::kName);
  ASSERT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent(EditScene::kName); }, 5));
  t().RunFor(0.5);
  const int32_t shipped = model().conditions.levelLength;
  ASSERT_GT(shipped, 0);
  EXPECT_EQ(model().conditions.levelIndex, 1);

  Click("New");
  ASSERT_EQ(model().conditions.levelLength, shipped + 1);
  EXPECT_EQ(model().conditions.levelIndex, shipped + 1);
  Click("Fill");
  Click("OnClickBlockBlue");
  engine::test::PointerDown(t(), CellPoint(0, 0));
  engine::test::PointerMove(t(), CellPoint(1, 0));
  engine::test::PointerUp(t(), CellPoint(1, 0));
  Click("OnClickCrystal");
  engine::test::TapScreen(t(), CellPoint(4, 4));
  Click("OnClickBlockerStoneslabPlus");
  Click("OnClickBlockerStoneslab");
  engine::test::TapScreen(t(), CellPoint(7, 7));
  Click("OnClickDirectionUP");
  engine::test::TapScreen(t(), CellPoint(2, 8));
  Type("Moves", "25");
  Type("Star 1", "1000");
  Type("Star 2", "2000");
  Type("Star 3", "3000");
  Type("Weight P", "50");
  Type("Weight O", "x");  // not a number: the weight stays
  Click("Missions");
  EXPECT_NE(model().conditions.mission[0].missionType, 0);

  const auto painted = model().GetLevel();
  EXPECT_EQ(painted->touchLimit, 25);
  EXPECT_EQ(*painted->rate, (std::vector<int32_t>{100, 100, 50, 100, 100, 0}));
  EXPECT_EQ((*painted->blockInfo)[Cell(0, 0)].blockColor, static_cast<int32_t>(board::BlockColor::BLUE));
  EXPECT_EQ((*painted->blockInfo)[Cell(4, 4)].detailType, static_cast<int32_t>(board::BlockBlocker::CRYSTAL));
  EXPECT_EQ((*painted->blockInfo)[Cell(7, 7)].blockLife, 1);
  EXPECT_EQ((*painted->directionInfo)[Cell(0, 8)].directionType, static_cast<int32_t>(board::DirectionType::UP));

  // A picture of the editor as the developer left it, beside the build as level-editor.png.
  {
    engine::HeadlessRenderer renderer(t().app());
    t().Step();
    EXPECT_TRUE(t().app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/level-editor.png"));
  }

  engine::test::PressKey(t(), engine::Key::A);
  ASSERT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent("PlayScene"); }, 5));
  const LevelFolder::ReadResult back = model().folder.Read(shipped);
  ASSERT_TRUE(back.ok()) << back.error;
  painted->stage = shipped;
  EXPECT_EQ(LevelFolder::LevelText(*back.level), LevelFolder::LevelText(*painted));
  EXPECT_EQ(game::Root::Data()->currentLevel, model().level);
  // What the data tool builds from the folder: one level more, the new one as saved.
  std::vector<std::string> errors;
  const auto built = Data::LevelPack::ReadSource((root / "MASTER").string(), errors);
  ASSERT_TRUE(built && built->levelData) << (errors.empty() ? "" : errors.front());
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(built->levelData->size(), static_cast<size_t>(shipped + 1));
  EXPECT_EQ(built->levelData->back()->blockInfo, back.level->blockInfo);
  EXPECT_EQ(built->levelData->back()->touchLimit, 25);

  // The play scene started that level and takes a tap.
  t().RunFor(2);
  auto* play = Object::Find(scene::Scene::kGameSceneName)->transform().Find("PlayScene")->gameObject()->GetComponent<game::PlaySceneHandler>();
  ASSERT_TRUE(play && play->puzzleCtrl && play->puzzleCtrl->grid);
  int touches = -1;
  play->puzzleCtrl->onTouchCount.Subscribe([&](int32_t n) { touches = n; });
  // The two blue jewels painted side by side are a group.
  const engine::Vec3 blue = play->puzzleCtrl->grid->transform().TransformPoint(board::Coordinate::PuzzleToWorld({0, 0}));
  engine::test::TapScreen(t(), engine::test::WorldToScreen(blue));
  t().RunFor(1);
  EXPECT_GE(touches, 0);

  // Key E leads back to the editor for a developer only.
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV);
  engine::test::PressKey(t(), engine::Key::E);
  t().RunFor(0.5);
  EXPECT_TRUE(game::test::GameLaunch::IsCurrent("PlayScene"));
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::ENABLE_CHEAT);
  engine::test::PressKey(t(), engine::Key::E);
  EXPECT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent(EditScene::kName); }, 5));
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV);
}

TEST_F(EditSceneTest, KeysStepTheLevelNumberWithinTheFilesAndAnInvalidBoardIsNotSaved) {
  scene::Scene::ChangeTo(EditScene::kName);
  ASSERT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent(EditScene::kName); }, 5));
  t().RunFor(0.5);
  engine::test::PressKey(t(), engine::Key::Z);
  EXPECT_EQ(model().conditions.levelIndex, 1);
  t().RunFor(0.2);
  engine::test::PressKey(t(), engine::Key::X);
  EXPECT_EQ(model().conditions.levelIndex, 2);
  Click("Load");
  const std::string before = LevelFolder::LevelText(*model().folder.Read(1).level);
  model().editCtrl->Init();  // an empty board fails the check
  t().RunFor(0.2);
  engine::test::PressKey(t(), engine::Key::A);
  t().RunFor(0.3);
  EXPECT_TRUE(game::test::GameLaunch::IsCurrent(EditScene::kName));
  EXPECT_EQ(LevelFolder::LevelText(*model().folder.Read(1).level), before);
  engine::test::PressKey(t(), engine::Key::Escape);
  EXPECT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent("MainScene"); }, 5));
}

TEST_F(EditSceneTest, TheDetailsPageEditsEveryPanelValueAndTheSaveKeepsThem) {
  scene::Scene::ChangeTo(EditScene::kName);
  ASSERT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent(EditScene::kName); }, 5));
  t().RunFor(0.5);
  // A blank level of plain jewels, which passes the check once it has a mission.
  Click("New");
  Click("Fill");
  const int32_t index = model().conditions.levelIndex - 1;
  Type("Star 1", "100");
  Type("Star 2", "200");
  Type("Star 3", "300");

  Click("Details");
  ASSERT_TRUE(screen->details->activeSelf());
  // The page lies over the palette: a palette button under it takes no click.
  const int32_t colourBefore = model().palette.block->blockColor;
  Click("OnClickBlockRed");
  EXPECT_EQ(model().palette.block->blockColor, colourBefore);

  Type("Page/Author", "Mina");
  Type("Page/Easy P", "40");
  Type("Page/Easy O", "-3");  // refused: the weight stays
  Click("Page/Mission 1/Block");
  Type("Page/Mission 1 Type", std::to_string(I(board::BlockType::NORMAL)));
  Type("Page/Mission 1 Count", "7");
  Click("Page/Mission 2/Layer");
  Type("Page/Mission 2 Type", std::to_string(I(board::LayerType::BUBBLE)));
  Type("Page/Mission 2 Count", "2");
  EXPECT_EQ(model().conditions.mission[0].missionType, I(board::MissionType::BLOCK));  // slots are apart

  // Spawn rules: two added, the first removed, the one left filled in.
  Click("Page/Spawn add");
  Click("Page/Spawn add");
  ASSERT_EQ(model().conditions.spawn.size(), 2u);
  Click("Page/Spawn <");
  Type("Page/Spawn Max", "9");
  Click("Page/Spawn remove");
  ASSERT_EQ(model().conditions.spawn.size(), 1u);
  EXPECT_EQ(model().conditions.spawn[0].max, 0);  // the rule with max 9 went
  Type("Page/Spawn Type", std::to_string(I(board::BlockType::NORMAL)));
  Type("Page/Spawn Max", "3");
  Type("Page/Spawn Count", "1");
  Type("Page/Spawn Cols", "0, 4,8");
  Type("Page/Spawn Cols", "0,x");  // refused: the columns stay

  Click("Page/Magic pot");
  Click("Page/Magic pot/List/Item 2: HARD");
  Click("Page/Cobra");
  Click("Page/Cobra/List/Item 0: EASY");
  EXPECT_EQ(model().conditions.magicpotType, 2);
  EXPECT_EQ(model().conditions.cobraType, 0);

  {
    engine::HeadlessRenderer renderer(t().app());
    t().Step();
    EXPECT_TRUE(t().app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/level-editor-details.png"));
  }

  Click("Save");
  const LevelFolder::ReadResult back = model().folder.Read(index);
  ASSERT_TRUE(back.ok()) << back.error;
  const Data::LevelData& l = *back.level;
  EXPECT_EQ(l.author, "Mina");
  EXPECT_EQ(*l.easyRate, (std::vector<int32_t>{100, 100, 40, 100, 100, 0}));
  ASSERT_GE(l.missionInfo->size(), 2u);
  EXPECT_EQ((*l.missionInfo)[0].missionType, I(board::MissionType::BLOCK));
  EXPECT_EQ((*l.missionInfo)[0].missionCount, 7);
  EXPECT_EQ((*l.missionInfo)[1].missionType, I(board::MissionType::LAYER));
  EXPECT_EQ((*l.missionInfo)[1].type, I(board::LayerType::BUBBLE));
  EXPECT_EQ((*l.missionInfo)[1].missionCount, 2);
  ASSERT_TRUE(l.spawnInfo);
  ASSERT_EQ(l.spawnInfo->size(), 1u);
  EXPECT_EQ((*l.spawnInfo)[0].blockType, I(board::BlockType::NORMAL));
  EXPECT_EQ((*l.spawnInfo)[0].max, 3);
  EXPECT_EQ((*l.spawnInfo)[0].spawnCount, 1);
  EXPECT_EQ((*l.spawnInfo)[0].cols.value_or(std::vector<int32_t>{}), (std::vector<int32_t>{0, 4, 8}));
  EXPECT_EQ(l.magicpotType, 2);
  EXPECT_EQ(l.cobraType, 0);

  // The mission kind None empties a slot, and the empty slot hides those after it.
  Click("Page/Mission 1/None");
  const auto cleared = model().GetLevel();
  EXPECT_TRUE(!cleared->missionInfo || cleared->missionInfo->empty());
  Click("Details");
  EXPECT_FALSE(screen->details->activeSelf());
}

TEST_F(EditSceneTest, CheckAllReportsEachFaultyFileByItsLevelNumber) {
  scene::Scene::ChangeTo(EditScene::kName);
  ASSERT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent(EditScene::kName); }, 5));
  t().RunFor(0.5);
  // File 0 of the copy becomes a level without room for boosters: one plain jewel only.
  Data::LevelData bare = *model().folder.Read(0).level;
  for (Data::BlockInfo& b : *bare.blockInfo) b = Data::BlockInfo{};
  (*bare.blockInfo)[0].blockType = I(board::BlockType::NORMAL);
  ASSERT_TRUE(model().folder.Write(0, LevelFolder::LevelText(bare)));
  const std::string before = LevelFolder::LevelText(*model().folder.Read(0).level);

  std::mutex m;
  std::vector<std::string> lines;
  const int hook = engine::Console::AddThreadedHook([&](const std::string& line, const std::string&, engine::LogType) {
    std::lock_guard lock(m);
    lines.push_back(line);
  });
  Click("Check all");
  engine::Console::RemoveThreadedHook(hook);
  std::lock_guard lock(m);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Booster Not Vaild : 1"), lines.end());
  EXPECT_EQ(LevelFolder::LevelText(*model().folder.Read(0).level), before);  // the check writes nothing
}

TEST_F(EditSceneTest, TheDataSetSwitchTradesAAndBAndKeepsAnyOtherSet) {
  using Container = foundation::DataContainer<Data::Root>;
  scene::Scene::ChangeTo(EditScene::kName);
  ASSERT_TRUE(t().RunUntil([] { return game::test::GameLaunch::IsCurrent(EditScene::kName); }, 5));
  EXPECT_FALSE(screen->setText->gameObject()->activeSelf());
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {{"MASTER", "MASTER"}, {"A", "B"}, {"B", "A"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Container::SetPostfix(c.from);
    Click("Set A-B");
    EXPECT_EQ(Container::GetPostfix(), c.to);
    EXPECT_EQ(engine::Prefs::GetString(EditScene::kDataSetKey), c.to);
    EXPECT_FALSE(screen->setText->gameObject()->activeSelf());
  }
  Container::SetPostfix("MASTER");
}

}  // namespace
}  // namespace devtools::test
