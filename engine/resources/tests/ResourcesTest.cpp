#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/ResourceLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// An assets folder of the test's own.
class AssetsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("nf-assets-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "settings");
    Write("hello.txt", "hello world");
    Write("empty.txt", "");
    Write("settings/good.json", R"({"a": 1})");
    Write("settings/bad.json", "{not json");
    big_ = std::string(ResourceLoader::kBytesPerFrame * 2 + 12345, '\0');
    for (size_t i = 0; i < big_.size(); ++i) big_[i] = static_cast<char>(i * 31);
    Write("big.bin", big_);
    test::TestAppOptions o;
    o.assetsRoot = root_.string();
    app_ = std::make_unique<test::TestApp>(o);
  }
  void TearDown() override {
    app_.reset();
    fs::remove_all(root_);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  test::TestApp& t() { return *app_; }

  fs::path root_;
  std::string big_;
  std::unique_ptr<test::TestApp> app_;
};

TEST_F(AssetsFixture, AsyncLoadCompletesOnALaterFrameWithProgress) {
  ResourceRequest small = Resources::LoadTextAsync("hello");
  ResourceRequest big = Resources::LoadBytesAsync("big.bin");
  EXPECT_FALSE(small.isDone());
  EXPECT_EQ(small.progress(), 0.0f);
  EXPECT_FALSE(small.text());
  int completions = 0;
  small.OnCompleted([&](const ResourceRequest& r) {
    ++completions;
    EXPECT_EQ(r.text().value_or(""), "hello world");
  });

  t().Step();
  EXPECT_TRUE(small.isDone());
  EXPECT_EQ(small.progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(big.isDone());

  std::vector<float> seen;
  ASSERT_TRUE(t().RunUntil([&] {
    seen.push_back(big.progress());
    return big.isDone();
  }));
  ASSERT_GE(seen.size(), 3u);  // one frame per megabyte
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_GT(seen[0], 0.0f);
  EXPECT_LT(seen[seen.size() - 2], 1.0f);
  auto bytes = big.bytes();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), big_);
  EXPECT_FALSE(big.failed());

  // Subscribing after the end runs at once.
  small.OnCompleted([&](const ResourceRequest&) { ++completions; });
  EXPECT_EQ(completions, 2);
}

TEST_F(AssetsFixture, MissingResourcesAreLoggedByNameAndEmpty) {
  for (const char* name : {"nowhere", "../outside", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    t().log().Clear();
    EXPECT_FALSE(Resources::LoadText(name));
    EXPECT_FALSE(Resources::LoadBytes(name));
    EXPECT_TRUE(t().log().Contains(std::string("resource not found: ") + name));
    ResourceRequest r = Resources::LoadTextAsync(name);
    EXPECT_FALSE(r.isDone());
    t().Step();
    EXPECT_TRUE(r.isDone());
    EXPECT_TRUE(r.failed());
    EXPECT_FALSE(r.text());
    EXPECT_EQ(t().log().Count(std::string("LoadAsync: resource not found: ") + name), 1);
  }
  EXPECT_EQ(Resources::LoadText("empty").value_or("x"), "");
  EXPECT_TRUE(Resources::LoadSettings("good").has_value());
  EXPECT_FALSE(Resources::LoadSettings("absent").has_value());
  EXPECT_FALSE(Resources::LoadSettings("bad").has_value());
  EXPECT_TRUE(t().log().Contains("settings asset bad is not valid JSON"));
  ResourceRequest none;
  EXPECT_TRUE(none.isDone());
  EXPECT_TRUE(none.failed());
}

TEST_F(AssetsFixture, AFolderListsItsOwnFilesInNameOrder) {
  fs::create_directories(root_ / "Localization" / "deeper");
  Write("Localization/b.json", "[]");
  Write("Localization/a.json", "[]");
  Write("Localization/deeper/c.json", "[]");
  EXPECT_EQ(Resources::List("Localization"), (std::vector<std::string>{"Localization/a.json", "Localization/b.json"}));
  EXPECT_EQ(Resources::List("Localization/"), Resources::List("Localization"));
  for (const char* folder : {"nowhere", "../", "/etc"}) EXPECT_TRUE(Resources::List(folder).empty()) << folder;
}

TEST_F(AssetsFixture, MissingTemplateIsLoggedByNameAndGivesNothing) {
  EXPECT_EQ(Templates::Instantiate("widgets/Nothing"), nullptr);
  EXPECT_TRUE(t().log().Contains("no template named widgets/Nothing"));
  Templates::Register("widgets/Thing", [](Object* parent) { return Object::Create("Thing", parent); });
  Object* made = Templates::Instantiate("widgets/Thing");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Thing");
  Templates::Unregister("widgets/Thing");
  EXPECT_FALSE(Templates::Exists("widgets/Thing"));
}

TEST_F(AssetsFixture, CompletionFaultIsLoggedAndOthersStillRun) {
  ResourceRequest r = Resources::LoadTextAsync("hello");
  bool second = false;
  r.OnCompleted([](const ResourceRequest&) { throw std::runtime_error("listener broke"); });
  r.OnCompleted([&](const ResourceRequest&) { second = true; });
  t().Step();
  EXPECT_TRUE(second);
  EXPECT_TRUE(t().log().Contains("listener broke"));
}

}  // namespace
}  // namespace engine
