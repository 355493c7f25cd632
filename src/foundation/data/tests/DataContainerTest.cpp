// Loading the game data by name, variant postfixes, failed loads and the JSON form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/testing/TestApp.h"
#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/DataBuilder.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/JsonFileSystem.h"
#include "src/foundation/data/ResourceFileSystem.h"
#include "src/foundation/core/PlatformServices.h"

namespace {

namespace fs = std::filesystem;
using Container = foundation::DataContainer<Data::Root>;

// Texts in memory: what Save writes and Load reads.
class MemoryFileSystem : public foundation::IJsonFileSystem {
 public:
  std::string Read(const std::string& path) override {
    auto it = files.find(path);
    if (it == files.end()) throw foundation::FileNotFoundException("Could not find file '" + path + "'.");
    return it->second;
  }
  void Write(const std::string& path, const std::string& content) override { files[path] = content; }
  std::string LoadContext(const std::string& key) override { return records[key]; }
  void SaveContext(const std::string& key, const std::string& content) override { records[key] = content; }
  std::map<std::string, std::string> files, records;
};

class DataContainerTest : public ::testing::Test {
 protected:
  static engine::test::TestAppOptions Options() {
    engine::test::TestAppOptions o;
    o.assetsRoot = AssetsDir();
    o.dataPath = (fs::temp_directory_path() / "nf_f2_data").string();
    return o;
  }
  static std::string AssetsDir() {
    auto dir = fs::temp_directory_path() / "nf_f2_assets";
    fs::create_directories(dir);
    return dir.string();
  }
  void SetUp() override {
    Container::ResetForTesting();
    foundation::JsonFileSystem::SetFileSystem(nullptr);
    foundation::ContextPool::Reset();
  }
  void TearDown() override {
    Container::ResetForTesting();
    foundation::JsonFileSystem::SetFileSystem(nullptr);
  }
  void WriteAsset(const std::string& name, const std::string& bytes) {
    std::ofstream(fs::path(AssetsDir()) / name, std::ios::binary) << bytes;
  }
  engine::test::TestApp app{Options()};
};

TEST_F(DataContainerTest, ResourceNamesAndPostfix) {
  EXPECT_EQ(Container::ResourceName(), "Data.Root.bin");
  Container::SetPostfix("MASTER");
  EXPECT_EQ(Container::ResourceName(), "Data.Root.MASTER.bin");
  EXPECT_EQ(Container::GetPostfix(), "MASTER");
  EXPECT_TRUE(app.log().Contains("DataContainer.SetPostfix : MASTER"));
  std::string prefix;
  foundation::PlatformServices::setPrefix = [&](const std::string& p) { prefix = p; };
  Container::SetPostfix("A");
  foundation::PlatformServices::Unbind();
  EXPECT_EQ(foundation::ResourceFileSystem::subPath, "A");
  EXPECT_EQ(prefix, ".A") << "the profile hears the data prefix";
  EXPECT_EQ(Container::BinaryOutputPath(), Options().dataPath + "/Data/Resources/Data.Root.A.bin.bytes");
}

TEST_F(DataContainerTest, TheGamesResourceLoadsByNameOnFirstUse) {
  Container::SetPostfix("MASTER");
  auto data = Container::Data();
  ASSERT_TRUE(data) << "the build makes Data.Root.MASTER.bin from assets/levels/MASTER";
  ASSERT_TRUE(data->levelData);
  EXPECT_GE(data->levelData->size(), 12u);
  EXPECT_EQ((*data->levelData)[0]->key, "levelData.0");
  EXPECT_EQ(data->options->key, "options");
  EXPECT_TRUE(app.log().Contains("Data.Root.MASTER Binary Loading done - "));
  // Every holder of the new tree, and only those, is in the pool.
  const size_t achievements = data->achievements ? data->achievements->size() : 0;
  EXPECT_EQ(foundation::ContextPool::list().size(), 3 + data->levelData->size() + achievements);
  EXPECT_EQ(Container::Data(), data) << "loaded once and kept";
}

TEST_F(DataContainerTest, FailedLoadsKeepWhatWasThere) {
  WriteAsset("Data.Root.GOOD.bin", std::string("\x0A\x02\x08\x05", 4));  // one level, stage 5
  WriteAsset("Data.Root.BAD.bin", std::string("\x0A\x09\x08", 3));        // truncated
  Container::SetPostfix("BAD");
  EXPECT_FALSE(Container::Data());
  EXPECT_TRUE(app.log().Contains("Data.Root.BAD.bin"));
  EXPECT_TRUE(app.log().Contains("Data.Root.BAD Binary Loading done - "));

  Container::SetPostfix("GOOD");
  auto good = Container::Data();
  ASSERT_TRUE(good) << "the next read tries again";
  const auto poolBefore = foundation::ContextPool::list();

  Container::SetPostfix("BAD");
  Container::Reload();
  EXPECT_EQ(Container::Data(), good) << "a failed reload keeps the tree";
  EXPECT_EQ(foundation::ContextPool::list(), poolBefore);

  Container::SetPostfix("MISSING");
  Container::Reload();
  EXPECT_EQ(Container::Data(), good);

  Container::LoadBinaryFromFile((fs::path(AssetsDir()) / "Data.Root.BAD.bin").string());
  EXPECT_EQ(Container::Data(), good);
  Container::LoadBinaryFromFile("/no/such/file.bin");
  EXPECT_TRUE(app.log().Contains("File not Exist : /no/such/file.bin"));
  EXPECT_EQ(Container::Data(), good);
  EXPECT_EQ(foundation::ContextPool::list(), poolBefore);
}

TEST_F(DataContainerTest, JsonFormWritesLinksAndKeys) {
  auto fsys = std::make_shared<MemoryFileSystem>();
  foundation::JsonFileSystem::SetFileSystem(fsys);
  auto root = std::make_shared<Data::Root>();
  auto& levels = root->levelData.emplace();
  for (int i = 0; i < 2; ++i) levels.push_back(std::make_shared<Data::LevelData>());
  auto a = std::make_shared<Data::Achievement>();
  a->name = "firstStar";
  root->achievements = std::vector<std::shared_ptr<Data::Achievement>>{a};
  Container::Save(root);
  EXPECT_EQ(levels[0]->key, "levelData.0");
  EXPECT_EQ(levels[1]->key, "levelData.1");
  EXPECT_EQ(a->key, "achievements.firstStar");
  EXPECT_EQ(root->options->key, "options");
  EXPECT_EQ(root->tutorialdata->key, "tutorialdata");
  EXPECT_EQ(root->gamedata->key, "gamedata");
  ASSERT_TRUE(fsys->files.count("Data.Root") && fsys->files.count("levelData") && fsys->files.count("achievements"));
  EXPECT_NE(fsys->files["Data.Root"].find("\"levelData\": \"levelData\""), std::string::npos);

  auto back = Container::Load();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->levelData->size(), 2u);
  EXPECT_EQ((*back->levelData)[1]->key, "levelData.1");
  EXPECT_EQ((*back->achievements)[0]->name, "firstStar");
  EXPECT_EQ(foundation::ContextPool::list().size(), 3u + 2u + 1u);
}

TEST_F(DataContainerTest, JsonFormFailures) {
  auto fsys = std::make_shared<MemoryFileSystem>();
  foundation::JsonFileSystem::SetFileSystem(fsys);
  auto empty = Container::Load();
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->levelData);
  EXPECT_TRUE(app.log().Contains("Data.Root.Load() Fail, Making empty one"));

  fsys->files["Data.Root"] = "{\n  \"options\": {\"key\": \"options\"},\n  \"levelData\": [ 1,, ]\n}";
  EXPECT_FALSE(Container::Load());
  EXPECT_TRUE(app.log().Contains("JsonDeserializationException : "));
  EXPECT_TRUE(app.log().Contains("on Data.Root.txt Line:3"));
}

TEST_F(DataContainerTest, EditorBinaryOutputReadsBack) {
  Container::SetPostfix("B");
  auto root = std::make_shared<Data::Root>();
  auto level = std::make_shared<Data::LevelData>();
  level->magicpotType = 0;
  root->levelData = std::vector<std::shared_ptr<Data::LevelData>>{level};
  Container::SaveBinary(root);
  const std::string out = Container::BinaryOutputPath();
  ASSERT_TRUE(fs::exists(out));
  EXPECT_TRUE(app.log().Contains(out + " Saving Done"));
  Container::LoadBinaryFromFile(out);
  ASSERT_TRUE(Container::Data());
  EXPECT_EQ((*Container::Data()->levelData)[0]->magicpotType, 0);
}

}  // namespace
