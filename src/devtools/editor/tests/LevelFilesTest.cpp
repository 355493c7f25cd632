// The editor's level files: counting, reading, saving with insertion, the panel's new,
// add, save and merge commands, delete and swap, and files that cannot be used.
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "src/devtools/editor/tests/EditorFixture.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/data/LevelPack.h"

namespace devtools::test {
namespace {

using board::BlockType;

constexpr int kAbsent = -1;
constexpr int kNew = -2;  // written by the editor from its board and panel (100 moves)
using Order = std::vector<std::string>;

class LevelFilesTest : public EditorTest {
 public:
  // A board and panel the check and the data tool accept.
  void PaintValidLevel() {
    h->InitFull();
    h->conditions.starCount = {100, 200, 300};
    h->conditions.mission[0] = {I(board::MissionType::BLOCK), I(BlockType::NORMAL), 1, 0, 10, 0};
  }
  std::vector<std::string> changed;  // the files changed, in order
};

TEST_F(LevelFilesTest, CommandsMoveWriteAndMergeAsTheCountSays) {
  struct Case {
    const char* name;
    std::vector<int> files;  // file i holds tag files[i]; kAbsent leaves it out
    std::function<void(LevelFilesTest&)> act;
    std::vector<int> want;   // per index: the old file whose bytes it holds, kAbsent or kNew
    int count;               // levelLength afterwards
    std::optional<std::vector<std::string>> order = std::nullopt;  // the files changed, in order
    std::vector<std::string> extra = {};  // other entries the folder holds afterwards
  };
  const std::vector<Case> cases = {
      {"add at 2 of 0 to 4 moves 4, 3 and 2 up, the highest first",
       {10, 20, 30, 40, 50},
       [](LevelFilesTest& t) { t.h->conditions.Add(2); },
       {0, 1, kNew, 2, 3, 4},
       6,
       Order{"5.txt", "4.txt", "3.txt", "2.txt"}},
      {"with no files the save command writes file 0",
       {},
       [](LevelFilesTest& t) {
         t.PaintValidLevel();
         t.h->conditions.SaveLevel(0);
       },
       {kNew},
       1},
      {"a gap at 2: the count is 2 and an insert leaves file 3 alone",
       {10, 20, kAbsent, 40},
       [](LevelFilesTest& t) { t.h->conditions.Add(1); },
       {0, kNew, 1, 3},
       4,
       Order{"2.txt", "1.txt"}},
      {"new writes a blank level even though it fails the check",
       {10, 20},
       [](LevelFilesTest& t) { t.h->conditions.New(2); },
       {0, 1, kNew},
       3},
      {"a checked save of a board that fails the check writes nothing",
       {10, 20},
       [](LevelFilesTest& t) {
         t.h->Init();
         t.h->conditions.SaveLevel(1);
         EXPECT_TRUE(t.app->log().Contains("Booster Not Vaild"));
       },
       {0, 1},
       2},
      {"swap of 1 and 3 exchanges them and leaves no swap file",
       {10, 20, 30, 40},
       [](LevelFilesTest& t) { EXPECT_TRUE(t.h->ChangeLevel(1, 3)); },
       {0, 3, 2, 1},
       4},
      {"swap of a file with itself changes nothing",
       {10, 20, 30},
       [](LevelFilesTest& t) { EXPECT_TRUE(t.h->ChangeLevel(2, 2)); },
       {0, 1, 2},
       3,
       Order{}},
      {"delete of 1 of 4 moves 2 and 3 down",
       {10, 20, 30, 40},
       [](LevelFilesTest& t) { EXPECT_TRUE(t.h->DeleteLevel(1)); },
       {0, 2, 3, kAbsent},
       3,
       Order{"1.txt", "2.txt", "3.txt"}},
      {"delete of the last file",
       {10, 20},
       [](LevelFilesTest& t) { EXPECT_TRUE(t.h->DeleteLevel(1)); },
       {0, kAbsent},
       1},
      {"an insert with a count out of date moves nothing",
       {10, 20, 30, 40},
       [](LevelFilesTest& t) {
         t.h->conditions.levelLength = 3;
         EXPECT_FALSE(t.h->Save(1, "insert", true));
       },
       {0, 1, 2, 3},
       4,
       Order{}},
      {"a swap file left by an interrupted swap stops the next swap",
       {10, 20, 30},
       [](LevelFilesTest& t) {
         std::ofstream(t.folder / "temp.txt") << "the only copy of a level";
         EXPECT_FALSE(t.h->ChangeLevel(0, 1));
         EXPECT_TRUE(t.app->log().Contains("interrupted swap"));
       },
       {0, 1, 2},
       3,
       Order{},
       {"temp.txt"}},
      {"merge of no files writes an empty array",
       {},
       [](LevelFilesTest& t) {
         t.h->conditions.Merge();
         std::ifstream in(t.folder / "levelData.txt");
         EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[]\n");
       },
       {},
       0,
       Order{"levelData.txt"},
       {"levelData.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::vector<std::optional<std::string>> before;
    for (size_t i = 0; i < c.files.size(); ++i) {
      if (c.files[i] != kAbsent) WriteLevel(static_cast<int32_t>(i), c.files[i]);
      before.push_back(Bytes(static_cast<int32_t>(i)));
    }
    Reenter();
    changed.clear();
    h->folder.beforeChange = [this](const std::string& path) {
      changed.push_back(fs::path(path).filename().string());
      return true;
    };
    c.act(*this);
    h->LoadLevelLength();
    EXPECT_EQ(h->conditions.levelLength, c.count);
    std::set<std::string> entries(c.extra.begin(), c.extra.end());
    for (size_t i = 0; i < c.want.size(); ++i) {
      SCOPED_TRACE(i);
      const int32_t index = static_cast<int32_t>(i);
      if (c.want[i] == kAbsent) {
        EXPECT_FALSE(Bytes(index));
        continue;
      }
      entries.insert(Data::LevelPack::LevelFileName(index));
      if (c.want[i] == kNew) EXPECT_EQ(Tag(index), EditLevelConditions::kDefaultTouch);
      else EXPECT_EQ(Bytes(index), before[static_cast<size_t>(c.want[i])]);  // moved files keep their stage
    }
    const auto listed = FolderEntries();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), entries);
    if (c.order) {
      EXPECT_EQ(changed, *c.order);
    }
  }
}

// A level made in the editor after the shipped ones is the one the data tool builds.
TEST_F(LevelFilesTest, ANewLevelAfterTheShippedOnesBuildsIntoTheGameData) {
  fs::remove_all(folder);
  fs::copy(fs::path(NINEFOLD_SOURCE_DIR) / "assets/levels/MASTER", folder);
  Reenter();
  const int32_t n = h->conditions.levelLength;
  ASSERT_GE(n, 14);
  h->conditions.New(n);
  EXPECT_EQ(h->conditions.levelIndex, n + 1);
  h->InitFull();
  using P = PaletteOp;
  auto paint = [&](PaletteOp op, std::vector<Point> cells) {
    h->palette.Apply(op);
    for (Point p : cells) h->editCtrl->PaintCell(p);
  };
  paint(P::OnClickBlockBlue, {{0, 0}, {1, 0}});
  paint(P::OnClickBlockRed, {{2, 0}});
  paint(P::OnClickCrystal, {{4, 4}});
  paint(P::OnClickDirectionUP, {{0, 8}});
  paint(P::OnClickBlockerStoneslabPlus, {{7, 1}, {7, 2}});
  paint(P::OnClickLayerCAGE, {{3, 3}});
  h->conditions.touch = 25;
  h->conditions.starCount = {1000, 2000, 3000};
  h->conditions.AutoMission();
  ASSERT_TRUE(h->Save(h->conditions.levelIndex - 1, "update", false));
  const auto made = h->GetLevel();
  made->stage = n;
  h->LevelSelect(n);
  EXPECT_TRUE(h->level->SameContent(*made)) << LevelFolder::LevelText(*h->level);

  std::string bytes, json, error;
  std::vector<std::string> errors;
  ASSERT_TRUE(Data::LevelPack::Build(folder.string(), bytes, errors)) << (errors.empty() ? "" : errors[0]);
  ASSERT_TRUE(Data::LevelPack::Dump(bytes, json, error)) << error;
  const auto tree = foundation::Json::parse(json);
  ASSERT_EQ(tree["levelData"].size(), static_cast<size_t>(n + 1));
  made->key = "levelData." + std::to_string(n);
  std::vector<std::string> readErrors;
  const auto built = Data::LevelPack::ReadLevelText(tree["levelData"][static_cast<size_t>(n)].dump(), "dump", readErrors);
  ASSERT_TRUE(built);
  EXPECT_TRUE(built->SameContent(*made)) << LevelFolder::LevelText(*built);
}

TEST_F(LevelFilesTest, SaveCommandRereadsAndShowsTheFileItWrote) {
  WriteLevel(0, 10);
  Reenter();
  PaintValidLevel();
  h->conditions.touch = 33;
  h->conditions.SaveLevel(0);
  EXPECT_EQ(Tag(0), 33);
  EXPECT_EQ(h->level->touchLimit, 33);
  EXPECT_EQ(h->level->stage, 0);
  EXPECT_EQ(h->conditions.levelLength, 1);
}

TEST_F(LevelFilesTest, MergeGivesEveryRecordItsPositionAsItsStage) {
  for (int32_t i = 0; i < 3; ++i) WriteLevel(i, 10 + i, 7);
  WriteLevel(4, 99);  // after the gap: not counted, not merged
  Reenter();
  h->conditions.Merge();
  std::ifstream in(folder / "levelData.txt");
  const auto tree = foundation::Json::parse(in);
  ASSERT_EQ(tree.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tree[static_cast<size_t>(i)]["stage"], i);
    EXPECT_EQ(tree[static_cast<size_t>(i)]["touchLimit"], 10 + i);
  }
  const auto levels = h->GetLevels();
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[2]->touchLimit, 12);
}

// A level the check accepts but the data tool would not build is refused with the
// tool's own message.
TEST_F(LevelFilesTest, ASavedLevelMustAlsoBuild) {
  WriteLevel(0, 10);
  Reenter();
  const auto before = Bytes(0);
  PaintValidLevel();
  h->conditions.starCount = {300, 200, 100};
  EXPECT_FALSE(h->Save(0, "update", false));
  EXPECT_TRUE(app->log().Contains("0.txt: starCondition must be positive and rising"));
  EXPECT_EQ(Bytes(0), before);
  h->conditions.starCount = {100, 200, 300};
  h->conditions.mission = {};
  EXPECT_FALSE(h->Save(0, "update", false));
  EXPECT_TRUE(app->log().Contains("missionInfo needs at least one mission"));
  EXPECT_EQ(Bytes(0), before);
}

TEST_F(LevelFilesTest, FilesThatCannotBeUsedShowAnEmptyLevelAndAreNeverWritten) {
  auto without = [](auto member) {
    Data::LevelData l = ValidLevel();
    member(l);
    return LevelFolder::LevelText(l);
  };
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no level folder at all
    std::vector<std::string> said;    // parts of the console error
  };
  const std::vector<Case> cases = {
      {"no level folder", std::nullopt, {"0.txt", "the level folder", "does not exist"}},
      {"not JSON", std::string("{\n \"touchLimit\": ,"), {"MASTER/0.txt", "line 2"}},
      {"a member of the wrong type",
       [] {
         auto j = foundation::Json::parse(LevelFolder::LevelText(ValidLevel()));
         j["blockInfo"][3]["blockColor"] = "red";
         return j.dump();
       }(),
       {"0.txt", "blockInfo[3].blockColor"}},
      {"no colour weights", without([](Data::LevelData& l) { l.rate.reset(); }), {"0.txt", "rate is missing"}},
      {"no easier weights", without([](Data::LevelData& l) { l.easyRate.reset(); }), {"0.txt", "easyRate is missing"}},
      {"no layers", without([](Data::LevelData& l) { l.layerInfo.reset(); }), {"0.txt", "layerInfo is missing"}},
      {"a short block array", without([](Data::LevelData& l) { l.blockInfo->pop_back(); }),
       {"0.txt", "blockInfo has 80 entries, expected 81"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.text) {
      WriteFile(0, *c.text);
      WriteLevel(1, 20);
    } else {
      fs::remove_all(folder);
    }
    Reenter();
    app->log().Clear();
    h->LevelSelect(0);
    h->LoadLevel();
    for (const auto& part : c.said) EXPECT_TRUE(app->log().Contains(part)) << part;
    EXPECT_EQ(app->log().CountOfType(engine::LogType::Error), 1);
    // The board shows an empty level.
    for (int32_t x = 0; x < 9; ++x)
      for (int32_t y = 0; y < 9; ++y) EXPECT_EQ(LayerAt(x, y), -1);
    if (c.text) {
      EXPECT_FALSE(h->OnClickCheckVaild());
      EXPECT_TRUE(app->log().Contains("Level Not Vaild (unreadable file) : 1"));
    }
    // Nothing is written: not the merge, not a save into a missing folder.
    h->conditions.Merge();
    EXPECT_FALSE(fs::exists(folder / "levelData.txt"));
    if (!c.text) {
      PaintValidLevel();
      EXPECT_FALSE(h->Save(0, "add", false));
      EXPECT_FALSE(fs::exists(folder));
    }
  }
}

}  // namespace
}  // namespace devtools::test
