// The content pipeline: level files to the resource and back, content rules, the
// shipped level set, and bounded randomised damage to resources and level files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "engine/testing/TestApp.h"
#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/DataBuilder.h"
#include "src/foundation/data/DataTreeJson.h"
#include "src/foundation/data/LevelPack.h"

namespace {

namespace fs = std::filesystem;
using foundation::Json;

// A small winnable level: a plain board, one colour mission.
Json FixtureLevel(int stage, int magicpot, int cobra) {
  Json level = Json::object();
  level["stage"] = stage;
  level["touchLimit"] = 20 + stage;
  level["starCondition"] = {1000, 2000, 3000};
  Json layers = Json::array(), blocks = Json::array(), dirs = Json::array();
  for (int i = 0; i < 81; ++i) {
    layers.push_back({{"layerType", i == 0 ? 3 : 0}});
    // Cell 40 holds a time bomb counting down from 7; every other cell a jewel.
    blocks.push_back({{"blockType", i == 0 ? 0 : i == 40 ? 4 : 1},
                      {"blockColor", 0},
                      {"detailType", i == 40 ? 4 : 0},
                      {"blockLife", i == 40 ? 7 : 0}});
    dirs.push_back({{"directionType", i < 9 * stage ? 1 : 0}});
  }
  level["layerInfo"] = layers;
  level["blockInfo"] = blocks;
  level["directionInfo"] = dirs;
  level["missionInfo"] = Json::array({{{"missionType", 1}, {"type", 1}, {"blockColor", 2}, {"missionCount", 10}}});
  level["spawnInfo"] = Json::array({{{"blockType", 5}, {"max", 2}, {"min", 0}, {"spawnCount", 1}, {"interval", 3},
                                     {"cols", {0, 8}}}});
  level["rate"] = {10, 10, 10, 10, 0, 0};
  level["magicpotType"] = magicpot;
  level["cobraType"] = cobra;
  level["author"] = "fixture";
  return level;
}

class LevelPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("nf_f2_levels_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::string Build(std::vector<std::string>* errorsOut = nullptr, const std::string& source = "") {
    std::string bytes;
    std::vector<std::string> errors;
    const bool ok = Data::LevelPack::Build(source.empty() ? dir.string() : source, bytes, errors);
    if (errorsOut) *errorsOut = errors;
    else EXPECT_TRUE(ok) << (errors.empty() ? "" : errors[0]);
    return ok ? bytes : std::string();
  }
  engine::test::TestApp app;
  fs::path dir;
};

TEST_F(LevelPackTest, ThreeLevelsSurviveBuildDumpBuildByteForByte) {
  // EASY (0) difficulties are the case a skip-zero writer loses.
  Write("1.txt", FixtureLevel(1, 0, 2).dump(1, '\t'));
  Write("0.txt", FixtureLevel(0, 2, 0).dump());
  Write("2.txt", FixtureLevel(2, 0, 0).dump());
  const std::string first = Build();
  ASSERT_FALSE(first.empty());

  std::string json, error;
  ASSERT_TRUE(Data::LevelPack::Dump(first, json, error)) << error;
  const fs::path dumped = dir / "dump" / "tree.txt";
  fs::create_directories(dumped.parent_path());
  std::ofstream(dumped) << json;
  const std::string second = Build(nullptr, dumped.string());
  EXPECT_EQ(first, second);

  auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(second.data()), second.size());
  ASSERT_TRUE(root);
  ASSERT_EQ(root->levelData->size(), 3u);
  EXPECT_EQ((*root->levelData)[0]->cobraType, 0);
  EXPECT_EQ((*root->levelData)[1]->magicpotType, 0);
  EXPECT_EQ((*root->levelData)[2]->key, "levelData.2");
  EXPECT_EQ((*(*root->levelData)[0]->blockInfo)[40].blockLife, 7);
  EXPECT_EQ(root->gamedata->key, "gamedata");
}

TEST_F(LevelPackTest, BadLevelFilesNameFileLevelAndMember) {
  struct Case {
    const char* name;
    std::function<Json()> make;
    std::string raw;  // used instead of make when set
    std::vector<std::string> expected;
    std::string file = "0.txt";
  };
  const std::vector<Case> cases = {
      {"not JSON", nullptr, "{\"stage\": 0,\n \"touchLimit\": }", {"0.txt", "line 2"}},
      {"member of the wrong type",
       [] {
         auto l = FixtureLevel(0, 1, 1);
         l["blockInfo"][7]["blockColor"] = "red";
         return l;
       },
       "",
       {"0.txt", "level 0", "blockInfo[7].blockColor"}},
      {"integer out of range",
       [] {
         auto l = FixtureLevel(0, 1, 1);
         l["touchLimit"] = 5000000000LL;
         return l;
       },
       "",
       {"0.txt", "touchLimit"}},
      {"short cell array",
       [] {
         auto l = FixtureLevel(0, 1, 1);
         l["layerInfo"].erase(3);
         return l;
       },
       "",
       {"0.txt", "level 0", "layerInfo has 80 entries"}},
      {"unknown difficulty",
       [] {
         auto l = FixtureLevel(0, 1, 1);
         l["cobraType"] = 3;
         return l;
       },
       "",
       {"cobraType is 3"}},
      {"stars out of order",
       [] {
         auto l = FixtureLevel(0, 1, 1);
         l["starCondition"] = {3000, 2000, 1000};
         return l;
       },
       "",
       {"starCondition"}},
      {"gap in the numbering", [] { return FixtureLevel(3, 1, 1); }, "", {"3.txt: level 3", "0.txt is missing"}, "3.txt"},
      {"no missions",
       [] {
         auto l = FixtureLevel(0, 1, 1);
         l["missionInfo"] = Json::array();
         return l;
       },
       "",
       {"missionInfo"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write(c.file, c.make ? c.make().dump() : c.raw);
    std::vector<std::string> errors;
    EXPECT_TRUE(Build(&errors).empty());
    ASSERT_FALSE(errors.empty());
    for (const auto& part : c.expected) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
  }
}

// Renumbering level files leaves the stage stored inside as it was: the file's number
// places the level. Files that are not numbered levels are no part of the build.
TEST_F(LevelPackTest, TheFileNumberPlacesTheLevelAndOtherFilesAreNotRead) {
  Write("0.txt", FixtureLevel(1, 1, 1).dump());
  Write("1.txt", FixtureLevel(0, 1, 1).dump());
  Write("2.txt", FixtureLevel(0, 1, 1).dump());
  for (const char* other : {"levelData.txt", "temp.txt", "02.txt", ".1.txt.123.4.tmp", "level.json"})
    Write(other, "not a level");
  std::vector<std::string> errors;
  auto root = Data::LevelPack::ReadSource(dir.string(), errors);
  ASSERT_TRUE(root) << (errors.empty() ? "" : errors[0]);
  ASSERT_EQ(root->levelData->size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ((*root->levelData)[static_cast<size_t>(i)]->stage, i);
  EXPECT_EQ((*root->levelData)[0]->touchLimit, 21);
  EXPECT_EQ((*root->levelData)[1]->touchLimit, 20);
}

// The shipped levels build and, together, use every kind the board knows.
TEST_F(LevelPackTest, ShippedLevelsCoverEveryKind) {
  const std::string bytes = Build(nullptr, std::string(NINEFOLD_SOURCE_DIR) + "/assets/levels/MASTER");
  auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ASSERT_TRUE(root);
  ASSERT_GE(root->levelData->size(), 12u);
  std::set<int> blockTypes, blockers, sinkers, items, layers, directions, missions, spawns, pots, cobras;
  for (const auto& l : *root->levelData) {
    for (const auto& b : *l->blockInfo) {
      blockTypes.insert(b.blockType);
      if (b.blockType == 4) blockers.insert(b.detailType);
      if (b.blockType == 3) sinkers.insert(b.detailType);
      if (b.blockType == 2) items.insert(b.detailType);
    }
    for (const auto& x : *l->layerInfo) layers.insert(x.layerType);
    for (const auto& d : *l->directionInfo) directions.insert(d.directionType);
    for (const auto& m : *l->missionInfo) missions.insert(m.missionType);
    if (l->spawnInfo)
      for (const auto& s : *l->spawnInfo) {
        spawns.insert(s.blockType);
        if (s.blockType == 3) sinkers.insert(s.detailType);
      }
    pots.insert(l->magicpotType);
    cobras.insert(l->cobraType);
    // Every sinker, chest or water spawn rule has a mission to feed.
    if (l->spawnInfo)
      for (const auto& s : *l->spawnInfo)
        if (s.blockType == 3) {
          bool paired = false;
          for (const auto& m : *l->missionInfo) paired |= m.type == 3 && m.detailType == s.detailType;
          EXPECT_TRUE(paired) << "level " << l->stage << " drops a sinker no mission collects";
        }
  }
  auto range = [](int lo, int hi) {
    std::set<int> s;
    for (int i = lo; i <= hi; ++i) s.insert(i);
    return s;
  };
  EXPECT_EQ(blockTypes, range(0, 7));
  EXPECT_EQ(blockers, range(0, 18));
  EXPECT_EQ(sinkers, range(0, 7));
  EXPECT_EQ(items, range(1, 10));
  EXPECT_EQ(layers, range(0, 7));
  EXPECT_EQ(directions, range(0, 1));
  EXPECT_EQ(missions, range(1, 2));
  EXPECT_TRUE(spawns.count(2) && spawns.count(3) && spawns.count(4) && spawns.count(5) && spawns.count(6));
  EXPECT_EQ(pots, range(0, 2));
  EXPECT_EQ(cobras, range(0, 2));
}

// Seeded damage: truncations, flipped and inserted bytes. Never a crash; either a tree
// or an error, and a failed decode leaves nothing in the record pool.
TEST_F(LevelPackTest, DamagedResourcesAndLevelFilesNeverCrash) {
  Write("0.txt", FixtureLevel(0, 0, 1).dump());
  Write("1.txt", FixtureLevel(1, 1, 2).dump());
  const std::string good = Build();
  const std::string goodLevel = FixtureLevel(0, 1, 1).dump();
  std::mt19937 rng(20261226);
  int failures = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = round % 2 ? good : goodLevel;
    const int kind = static_cast<int>(rng() % 4);
    if (kind == 0) bytes.resize(rng() % (bytes.size() + 1));
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; kind != 0 && e < edits && !bytes.empty(); ++e) {
      const size_t at = rng() % bytes.size();
      if (kind == 1) bytes[at] = static_cast<char>(rng());
      else if (kind == 2) bytes.insert(at, 1, static_cast<char>(rng()));
      else bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8)));
    }
    foundation::ContextPool::Reset();
    std::string error;
    if (round % 2) {
      auto root = Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
      if (!root) {
        ++failures;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(foundation::ContextPool::list().empty());
      }
    } else {
      std::vector<std::string> errors;
      auto level = Data::LevelPack::ReadLevelText(bytes, "damaged.json", errors);
      if (level) Data::LevelPack::Validate(*level, "damaged.json", errors);
      for (const auto& e : errors) EXPECT_EQ(e.rfind("damaged.json", 0), 0u) << e;
      failures += !errors.empty();
    }
  }
  EXPECT_GT(failures, 100);
  // Random bytes of every size up to a few kilobytes.
  for (int round = 0; round < 500; ++round) {
    std::string junk(rng() % 4096, '\0');
    for (auto& c : junk) c = static_cast<char>(rng());
    std::string error;
    Data::DataBuilder().DeserializeRoot(reinterpret_cast<const uint8_t*>(junk.data()), junk.size(), &error);
  }
}

}  // namespace

namespace {

// The program itself: exit codes and where its messages go.
TEST_F(LevelPackTest, DataToolBuildsAndDumps) {
  const std::string tool = std::string(NINEFOLD_BINARY_DIR) + "/tools/data/ninefold-data";
  ASSERT_TRUE(fs::exists(tool));
  Write("0.txt", FixtureLevel(0, 0, 1).dump());
  const std::string out = (dir / "out" / "Data.Root.MASTER.bin").string();
  const std::string json = (dir / "dump.txt").string();
  const std::string err = (dir / "err.txt").string();
  EXPECT_EQ(std::system((tool + " build " + dir.string() + " -o " + out + " 2>" + err).c_str()), 0);
  EXPECT_TRUE(fs::exists(out));
  EXPECT_EQ(std::system((tool + " dump " + out + " >" + json).c_str()), 0);
  std::ifstream dumped(json);
  const auto tree = Json::parse(dumped, nullptr, false);
  ASSERT_TRUE(tree.is_object());
  EXPECT_EQ(tree["levelData"][0]["magicpotType"], 0);

  Write("1.txt", "{\"stage\": 1, \"rate\": \"lots\"}");
  EXPECT_NE(std::system((tool + " build " + dir.string() + " -o " + out + " 2>" + err).c_str()), 0);
  std::ifstream errors(err);
  const std::string message((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("1.txt: level 1: rate"), std::string::npos) << message;
  EXPECT_NE(std::system((tool + " dump " + (dir / "0.txt").string() + " >/dev/null 2>" + err).c_str()), 0);
  EXPECT_NE(std::system((tool + " frobnicate 2>/dev/null").c_str()), 0);
}

}  // namespace

namespace {

struct ToolRun {
  bool signalled = false;
  int exitCode = -1;
  std::string out, err;
};

// Runs the data tool as a child process: a fault must end it with a message and status
// 1, never with a signal.
ToolRun RunTool(const std::string& args, const fs::path& dir) {
  const std::string tool = std::string(NINEFOLD_BINARY_DIR) + "/tools/data/ninefold-data";
  const fs::path out = dir / "tool.out", err = dir / "tool.err";
  const int status = std::system((tool + " " + args + " >" + out.string() + " 2>" + err.string()).c_str());
  ToolRun run;
  run.signalled = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  run.out = slurp(out);
  run.err = slurp(err);
  return run;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

Json Achievement(const std::string& name, const std::string& target, int count, int reward) {
  return Json{{"name", name}, {"successtarget", target}, {"successcount", count}, {"reward", reward}};
}

TEST_F(LevelPackTest, HostileInputsGiveOneLineAndStatusOne) {
  struct Case {
    const char* name;
    std::function<void()> prepare;             // writes into dir/in
    std::string command;                       // "build" or "dump"
    std::vector<std::string> expected;         // parts of the one error line
  };
  auto level = [](auto edit) {
    return [edit] {
      auto l = FixtureLevel(0, 1, 1);
      edit(l);
      return l.dump();
    };
  };
  const fs::path in = dir / "in";
  auto levelFile = [&](std::function<std::string()> text) {
    return [&, text] {
      fs::create_directories(in);
      std::ofstream(in / "0.txt") << text();
    };
  };
  auto achievements = [&](Json list) {
    return [&, list] {
      fs::create_directories(in);
      std::ofstream(in / "0.txt") << FixtureLevel(0, 1, 1).dump();
      std::ofstream(in / "achievements.json") << list.dump();
    };
  };
  auto resource = [&](std::string bytes) {
    return [&, bytes] {
      fs::create_directories(in);
      std::ofstream(in / "Data.Root.bin", std::ios::binary) << bytes;
    };
  };
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<Case> cases = {
      {"number beyond a double", levelFile([] { return std::string("{\"stage\":0,\"touchLimit\":1e400}"); }), "build",
       {"0.txt: line 1, column 25", "number overflow"}},
      {"wrong type nested 100,000 deep", levelFile([&] { return "{\"stage\":0,\"touchLimit\":" + deep + "}"; }),
       "build", {"0.txt: line 1, column 280", "nested deeper than 256"}},
      {"wrong type nested within the limit",
       levelFile([] { return "{\"stage\":0,\"touchLimit\":" + std::string(200, '[') + std::string(200, ']') + "}"; }),
       "build", {"0.txt: level 0: touchLimit", "expected a 32-bit integer, got [[[[", "..."}},
      {"text that is not UTF-8", levelFile([] { return std::string("{\"stage\":0,\"author\":\"\xc3\x28\"}"); }),
       "build", {"0.txt: line 1, column 23", "UTF-8"}},
      {"two achievements with one name",
       achievements({Achievement("firstStar", "star", 1, 10), Achievement("firstStar", "bomb", 5, 10)}), "build",
       {"achievements.json: achievement 1 (firstStar): name is already used by achievement 0"}},
      {"two achievements with one game-services id",
       achievements({[] {
                       Json a = Achievement("star10", "star", 10, 10);
                       a["achievementkey"] = "ach.star";
                       return a;
                     }(),
                     [] {
                       Json a = Achievement("star20", "star", 20, 10);
                       a["achievementkey"] = "ach.star";
                       return a;
                     }()}),
       "build", {"achievement 1 (star20): achievementkey \"ach.star\" is already used by achievement 0"}},
      {"unknown achievement target", achievements({Achievement("a", "stars", 1, 10)}), "build",
       {"achievements.json: achievement 0 (a): successtarget \"stars\""}},
      {"negative achievement count", achievements({Achievement("a", "star", -1, 10)}), "build",
       {"achievement 0 (a): successcount must not be negative"}},
      {"negative reward", achievements({Achievement("a", "star", 1, -10)}), "build",
       {"achievement 0 (a): reward must not be negative"}},
      {"negative mission count", levelFile(level([](Json& l) { l["missionInfo"][0]["missionCount"] = -3; })), "build",
       {"0.txt: level 0: missionInfo[0].missionCount must be positive"}},
      {"negative spawn count", levelFile(level([](Json& l) { l["spawnInfo"][0]["spawnCount"] = -1; })), "build",
       {"0.txt: level 0: spawnInfo[0]"}},
      {"negative life of a blocker", levelFile(level([](Json& l) { l["blockInfo"][40]["blockLife"] = -1; })), "build",
       {"0.txt: level 0: blockInfo[40].blockLife is -1"}},
      {"no two board cells side by side",
       levelFile(level([](Json& l) {
         // Only (0, 0) and (1, 1) are on the board: they touch at a corner, which forms no group.
         for (int i = 0; i < 81; ++i) {
           l["layerInfo"][i]["layerType"] = i == 0 || i == 10 ? 0 : 3;
           l["blockInfo"][i] = {{"blockType", i == 0 || i == 10 ? 1 : 0}};
         }
       })),
       "build", {"0.txt: level 0: layerInfo: no two board cells are neighbours"}},
      {"two equal star thresholds", levelFile(level([](Json& l) { l["starCondition"] = {1000, 1000, 3000}; })),
       "build", {"0.txt: level 0: starCondition must be positive and rising (1000, 1000, 3000)"}},
      {"five missions",
       levelFile(level([](Json& l) {
         for (int i = 0; i < 4; ++i) l["missionInfo"].push_back(l["missionInfo"][0]);
       })),
       "build", {"0.txt: level 0: missionInfo has more than the 4 missions shown"}},
      {"life on a jewel", levelFile(level([](Json& l) { l["blockInfo"][5]["blockLife"] = 2; })), "build",
       {"level 0: blockInfo[5].blockLife is 2, expected 0 to 0"}},
      {"blocker detail past the last kind", levelFile(level([](Json& l) { l["blockInfo"][40]["detailType"] = 19; })),
       "build", {"level 0: blockInfo[40].detailType is 19, expected 0 to 18"}},
      {"detail on a jewel", levelFile(level([](Json& l) { l["blockInfo"][7]["detailType"] = 2; })), "build",
       {"level 0: blockInfo[7].detailType is 2, expected 0 to 0"}},
      {"block colour past orange", levelFile(level([](Json& l) { l["blockInfo"][3]["blockColor"] = 7; })), "build",
       {"level 0: blockInfo[3].blockColor is 7, expected 0 to 6"}},
      {"mission colour past orange", levelFile(level([](Json& l) { l["missionInfo"][0]["blockColor"] = 9; })), "build",
       {"level 0: missionInfo[0].blockColor is 9"}},
      {"mission with no target kind", levelFile(level([](Json& l) { l["missionInfo"][0]["type"] = 0; })), "build",
       {"level 0: missionInfo[0].type is 0, expected 1 to 7"}},
      {"spawn detail past the last sinker",
       levelFile(level([](Json& l) {
         l["spawnInfo"][0]["blockType"] = 3;
         l["spawnInfo"][0]["detailType"] = 8;
       })),
       "build", {"level 0: spawnInfo[0].detailType is 8, expected 0 to 7"}},
      {"spawn colour below random", levelFile(level([](Json& l) { l["spawnInfo"][0]["blockColor"] = -1; })), "build",
       {"level 0: spawnInfo[0].blockColor is -1"}},
      {"resource text that is not UTF-8", resource(Bytes({0x0A, 0x06, 0x08, 0x01, 0x9A, 0x06, 0x01, 0xFF})), "dump",
       {"Data.Root.bin: level 0.author at byte 7: text is not valid UTF-8, written as \\uFFFD"}},
      {"truncated resource", resource(Bytes({0x0A, 0x05, 0x08})), "dump",
       {"Data.Root.bin: level 0: length 5 runs past the end at byte 1"}},
      {"level field of the wrong wire type", resource(Bytes({0x0A, 0x02, 0x1D, 0x00})), "dump",
       {"Data.Root.bin: level 0.touchLimit: field touchLimit (3) has a 32-bit value"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(in);
    c.prepare();
    const std::string args = c.command == "build" ? "build " + in.string() + " -o " + (dir / "out.bin").string()
                                                  : "dump " + (in / "Data.Root.bin").string();
    const ToolRun run = RunTool(args, dir);
    EXPECT_FALSE(run.signalled);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err.substr(0, 2000);
    for (const auto& part : c.expected) EXPECT_NE(run.err.find(part), std::string::npos) << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 400u);
  }
}

TEST_F(LevelPackTest, DumpWritesBadBytesAsReplacementsAndStaysValidJson) {
  std::ofstream(dir / "bad.bin", std::ios::binary) << Bytes({0x0A, 0x06, 0x9A, 0x06, 0x03, 'a', 0xC0, 'b'});
  const ToolRun run = RunTool("dump " + (dir / "bad.bin").string(), dir);
  EXPECT_EQ(run.exitCode, 1);
  const auto tree = Json::parse(run.out, nullptr, false);
  ASSERT_FALSE(tree.is_discarded()) << run.out;
  EXPECT_EQ(tree["levelData"][0]["author"], "a\xEF\xBF\xBD" "b");
  EXPECT_NE(run.out.find("\"a\\uFFFDb\""), std::string::npos);
}

// Two million empty levels: the dump writes each as it is read and keeps none.
// Two million levels of two bytes each: every one is dumped. How fast (the tree kept whole
// took minutes and gigabytes) is measured in bench/data, not here.
TEST_F(LevelPackTest, FourMegabytesOfEmptyLevelsDumpEveryLevel) {
  std::string bytes(4u << 20, '\0');
  for (size_t i = 0; i < bytes.size(); i += 2) bytes[i] = 0x0A;
  std::ofstream(dir / "empty.bin", std::ios::binary) << bytes;
  const ToolRun run = RunTool("dump " + (dir / "empty.bin").string(), dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '{'), static_cast<long>(bytes.size() / 2 + 4));
}

}  // namespace
