#include "src/foundation/core/Configuration.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <fstream>
#include <string>

#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"

namespace {

using SvcModule::ConfigurationSystem::Configuration;
namespace fs = std::filesystem;

// An asset root of its own holding the configuration text, or nothing.
class ConfigurationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Configuration::ResetForTesting();
    if (!root.empty()) fs::remove_all(root);
  }
  engine::test::TestApp& Start(const char* text) {
    Configuration::ResetForTesting();
    root = fs::temp_directory_path() / ("nf_config_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root);
    if (text) std::ofstream(root / "svcmodule.configuration.json") << text;
    engine::test::TestAppOptions options;
    options.assetsRoot = root.string();
    app = std::make_unique<engine::test::TestApp>(options);
    return *app;
  }
  fs::path root;
  std::unique_ptr<engine::test::TestApp> app;
};

TEST_F(ConfigurationTest, ValuesAreReadAndConvertedByTheRequestedKind) {
  auto& t = Start(R"({
    "StoreupdateTimeoutSeconds": 5, "UseStoreUpdateTestServer": "true", "nested": {}, "list": [1],
    "half": 2.5, "halfUp": 3.5, "minusHalf": -2.5, "flagOff": false, "flagOn": true, "zero": 0, "two": 2,
    "fraction": 0.5, "text": "  FALSE ", "intText": " -12 ", "floatText": "1.5e2", "nothing": null,
    "big": 3000000000, "bad": "abc"})");
  struct Case {
    const char* key;
    std::function<std::string()> get;
    std::string expected;
  };
  auto b = [](const char* k, bool d) { return [=] { return std::string(Configuration::Get<bool>(k, d) ? "T" : "F"); }; };
  auto i = [](const char* k, int32_t d) { return [=] { return std::to_string(Configuration::Get<int32_t>(k, d)); }; };
  auto f = [](const char* k, float d) {
    return [=] {
      std::ostringstream o;
      o << Configuration::Get<float>(k, d);
      return o.str();
    };
  };
  auto s = [](const char* k, const char* d) { return [=] { return Configuration::Get(k, d); }; };
  const Case cases[] = {
      {"missing key gives the default", b("autoLoadFontAsset", true), "T"},
      {"whole number read as float", f("StoreupdateTimeoutSeconds", -1), "5"},
      {"'true' text as bool", b("UseStoreUpdateTestServer", false), "T"},
      {"text with blanks and case as bool", b("text", true), "F"},
      {"non-zero number as bool", b("two", false), "T"},
      {"zero as bool", b("zero", true), "F"},
      {"fraction as bool", b("fraction", false), "T"},
      {"2.5 as int rounds to even", i("half", 0), "2"},
      {"3.5 as int rounds to even", i("halfUp", 0), "4"},
      {"-2.5 as int rounds to even", i("minusHalf", 0), "-2"},
      {"bool as int", i("flagOn", 0), "1"},
      {"text as int", i("intText", 0), "-12"},
      {"text as float", f("floatText", 0), "150"},
      {"bool as float", f("flagOn", 0), "1"},
      {"bool as text", s("flagOff", ""), "False"},
      {"number as text", s("two", ""), "2"},
      {"fraction as text", s("half", ""), "2.5"},
      {"null as text is empty, not the default", s("nothing", "d"), ""},
      {"text as text", s("text", ""), "  FALSE "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.get(), c.expected);
  }
  EXPECT_FALSE(t.log().Contains("캐스팅"));
}

TEST_F(ConfigurationTest, ValuesWithoutAConversionGiveTheDefaultWithOneCastLine) {
  auto& t = Start(R"({"UseStoreUpdateTestServer": {}, "list": [1, 2], "nothing": null})");
  EXPECT_FALSE(Configuration::Get<bool>("UseStoreUpdateTestServer", false));
  auto lines = t.log().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, engine::LogType::Log);
  EXPECT_EQ(lines[0].text, "Boolean로 캐스팅에 실패했습니다 >> key : UseStoreUpdateTestServer, value : {}");
  t.log().Clear();
  EXPECT_EQ(Configuration::Get<int32_t>("list", 7), 7);
  EXPECT_EQ(Configuration::Get<float>("nothing", 1.5f), 1.5f);
  EXPECT_EQ(Configuration::Get<std::string>("list", "d"), "d");
  EXPECT_EQ(t.log().Count("Int32로 캐스팅에 실패했습니다 >> key : list, value : [1,2]"), 1);
  EXPECT_EQ(t.log().Count("Single로 캐스팅에 실패했습니다 >> key : nothing, value : "), 1);
  EXPECT_EQ(t.log().Count("String로 캐스팅에 실패했습니다 >> key : list"), 1);
}

TEST_F(ConfigurationTest, UnreadableValuesAreLoggedAndGiveTheDefault) {
  auto& t = Start(R"({"big": 3000000000, "bad": "abc", "huge": 1e300})");
  EXPECT_EQ(Configuration::Get<int32_t>("big", -1), -1);
  EXPECT_EQ(Configuration::Get<int32_t>("huge", -1), -1);
  EXPECT_EQ(Configuration::Get<int32_t>("bad", -1), -1);
  EXPECT_EQ(Configuration::Get<float>("bad", 2.f), 2.f);
  EXPECT_TRUE(Configuration::Get<bool>("bad", true));
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 5);
  EXPECT_TRUE(t.log().Contains("\"bad\" cannot be read as Int32"));
}

TEST_F(ConfigurationTest, MissingResourceIsAnEmptyConfiguration) {
  auto& t = Start(nullptr);
  EXPECT_TRUE(Configuration::Get<bool>("autoLoadFontAsset", true));
  EXPECT_EQ(Configuration::Get<float>("StoreupdateTimeoutSeconds", -1), -1);
  EXPECT_TRUE(Configuration::Loaded());
  EXPECT_TRUE(t.log().lines().empty());
}

TEST_F(ConfigurationTest, UnsupportedKindLogsAndLoadsNothing) {
  auto& t = Start(R"({"x": 1})");
  EXPECT_EQ(Configuration::Get<double>("x", 9.5), 9.5);
  EXPECT_EQ(t.log().Count("Double는 지원되지 않습니다! Dictionary의 기본 타입만 쓸 수 있습니다"), 1);
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 1);
  EXPECT_FALSE(Configuration::Loaded());
}

TEST_F(ConfigurationTest, SetStoresNothing) {
  Start(R"({"x": 1})");
  EXPECT_FALSE(Configuration::Set<int32_t>("x", 5));
  Configuration::Save();
  EXPECT_EQ(Configuration::Get<int32_t>("x", 0), 1);
}

TEST_F(ConfigurationTest, TextThatIsNotAnObjectIsReportedAndRetriedLater) {
  auto& t = Start("[1, 2]");
  EXPECT_EQ(Configuration::Get<int32_t>("x", 3), 3);
  EXPECT_EQ(t.log().Count("[1, 2]을 json 역직렬화할 수 없습니다."), 1);
  EXPECT_EQ(t.log().lines().size(), 1u);
  EXPECT_FALSE(Configuration::Loaded());
  EXPECT_THROW(Configuration::LoadOrCreate(), std::exception);

  std::ofstream(root / "svcmodule.configuration.json", std::ios::trunc) << R"({"x": 4})";
  EXPECT_EQ(Configuration::Get<int32_t>("x", 3), 4);
}

TEST_F(ConfigurationTest, MalformedTextIsLoggedAndGivesTheDefault) {
  auto& t = Start("{\"x\": ");
  EXPECT_EQ(Configuration::Get<int32_t>("x", 3), 3);
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 1);
  EXPECT_TRUE(t.log().Contains("svcmodule.configuration is not valid JSON"));
  EXPECT_FALSE(Configuration::Loaded());
}

TEST_F(ConfigurationTest, AsyncLookupsLoadInTheBackgroundAndLogTheTime) {
  SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  SvcPlatform::Diagnostics::Debugger::SetEnableLocalLog(true);
  auto& t = Start(R"({"StoreupdateTimeoutSeconds": 5, "UseStoreUpdateTestServer": true})");
  auto timeout = Configuration::GetAsync<float>("StoreupdateTimeoutSeconds", -1);
  auto flag = Configuration::GetAsync<bool>("UseStoreUpdateTestServer", false);
  auto missing = Configuration::GetAsync<float>("other", -1);
  ASSERT_TRUE(t.RunUntil([&] { return timeout.IsCompleted() && flag.IsCompleted() && missing.IsCompleted(); }, 2));
  EXPECT_EQ(timeout.Result(), 5.f);
  EXPECT_TRUE(flag.Result());
  EXPECT_EQ(missing.Result(), -1.f);
  EXPECT_GE(t.log().Count("Configuration LoadTime : "), 3);
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 0);
  auto unsupported = Configuration::GetAsync<double>("x", 2.5);
  ASSERT_TRUE(unsupported.IsCompleted());
  EXPECT_EQ(unsupported.Result(), 2.5);
  SvcPlatform::Diagnostics::Debugger::ResetForTesting();
}

TEST_F(ConfigurationTest, AsyncLookupWithoutTheResourceGivesTheDefault) {
  auto& t = Start(nullptr);
  auto value = Configuration::GetAsync<float>("StoreupdateTimeoutSeconds", -1);
  ASSERT_TRUE(t.RunUntil([&] { return value.IsCompleted(); }, 1));
  EXPECT_EQ(value.Result(), -1.f);
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 0);
}

TEST_F(ConfigurationTest, AsyncLookupOfABrokenResourceIsLoggedAndGivesTheDefault) {
  auto& t = Start("{broken");
  auto value = Configuration::GetAsync<int32_t>("x", 7);
  ASSERT_TRUE(t.RunUntil([&] { return value.IsCompleted(); }, 1));
  EXPECT_EQ(value.Result(), 7);
  EXPECT_EQ(t.log().Count("is not valid JSON"), 1);
  EXPECT_FALSE(Configuration::Loaded());
}

TEST_F(ConfigurationTest, LoadedMapIsKeptUntilReloaded) {
  Start(R"({"x": 1})");
  EXPECT_EQ(Configuration::Get<int32_t>("x", 0), 1);
  std::ofstream(root / "svcmodule.configuration.json", std::ios::trunc) << R"({"x": 2})";
  EXPECT_EQ(Configuration::Get<int32_t>("x", 0), 1);
  Configuration::LoadOrCreate();
  EXPECT_EQ(Configuration::Get<int32_t>("x", 0), 2);
}

}  // namespace
