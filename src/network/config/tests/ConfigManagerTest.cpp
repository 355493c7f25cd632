// The backend configuration read from a scratch assets folder, and the shipped one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/network/config/ConfigKey.h"
#include "src/network/config/ConfigManager.h"
#include "src/network/testing/NetworkTestSupport.h"

namespace SvcBQConfig {
namespace {

// A service's settings the way the account services read theirs.
struct GiftSettings {
  std::string url;
  int32_t timeOutSec = 15;
};
NF_JSON_RECORD(GiftSettings, url, timeOutSec)

struct SyncSettings {
  std::string url;
  int32_t timeOutSec = 15;
  bool useAnonymousSync = false;
};
NF_JSON_RECORD(SyncSettings, url, timeOutSec, useAnonymousSync)

struct LoginSettings {
  std::string loginUrl;
  std::string socialUrl;
  int32_t timeOutSec = 15;
};
NF_JSON_RECORD(LoginSettings, loginUrl, socialUrl, timeOutSec)

class ConfigManagerTest : public ::testing::Test {
 protected:
  ConfigManagerTest() : app_(Options(assets_)) {}
  void SetUp() override {
    ConfigManager::ResetForTesting();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    SvcPlatform::Diagnostics::Debugger::SetCurrentLogLevel(SvcPlatform::Diagnostics::LogLevel::Verbose);
  }
  void TearDown() override {
    ConfigManager::ResetForTesting();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }
  static engine::test::TestAppOptions Options(const SvcModule::Network::testing::TempAssets& assets) {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    return options;
  }
  void WriteConfig(const std::string& text) { assets_.Write("svcbq.configuration.json", text); }

  SvcModule::Network::testing::TempAssets assets_;
  engine::test::TestApp app_;
};

constexpr const char* kTwoEnvironments = R"({
  "TargetEnv": "production",
  "configs": {
    "production": {
      "mirrowen": {"url": "https://sync.example", "useAnonymousSync": true},
      "vantor": {"loginUrl": "https://login.example", "socialUrl": "https://social.example", "timeOutSec": 30}
    },
    "staging": {
      "bellhaven": {"url": "https://gifts.staging", "timeOutSec": {"seconds": 9}}
    }
  }
})";

TEST_F(ConfigManagerTest, TheTargetEnvironmentIsMatchedExactly) {
  struct Case {
    const char* targetEnv;  // null: no member
    Environment expected;
  };
  const Case cases[] = {{"production", Environment::Production}, {"Production", Environment::Staging},
                        {"prod", Environment::Staging},          {"dev", Environment::Development},
                        {"staging", Environment::Staging},       {nullptr, Environment::Staging}};
  for (const Case& c : cases) {
    ConfigManager::ResetForTesting();
    foundation::Json json = foundation::Json::object();
    if (c.targetEnv) json["TargetEnv"] = c.targetEnv;
    WriteConfig(json.dump());
    EXPECT_EQ(ConfigManager::TargetEnvironment(), c.expected) << (c.targetEnv ? c.targetEnv : "(none)");
  }
  EXPECT_EQ(EnvironmentsString::From(static_cast<Environment>(3)), "");
  EXPECT_EQ(EnvironmentsString::From(Environment::Development), "dev");
}

TEST_F(ConfigManagerTest, ServicesReadTheirSettingsByMemberName) {
  WriteConfig(kTwoEnvironments);
  auto sync = ConfigManager::GetConfig<SyncSettings>(ConfigKey::Mirrowen);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->url, "https://sync.example");
  EXPECT_EQ(sync->timeOutSec, 15);  // missing: the type's default
  EXPECT_TRUE(sync->useAnonymousSync);
  auto login = ConfigManager::GetConfig<LoginSettings>(Environment::Production, ConfigKey::Vantor);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->timeOutSec, 30);
  EXPECT_EQ(ConfigManager::TargetServices(), (std::vector<std::string>{"mirrowen", "vantor"}));
}

TEST_F(ConfigManagerTest, AMissingServiceIsOneVerboseLineAndNoAssert) {
  WriteConfig(kTwoEnvironments);
  EXPECT_FALSE(ConfigManager::GetConfig<GiftSettings>(Environment::Production, ConfigKey::Bellhaven));
  EXPECT_EQ(app_.log().Count("------- not contains config key : bellhaven"), 1);
  EXPECT_EQ(app_.log().Count("[ASSERT]"), 0);
}

TEST_F(ConfigManagerTest, ASettingThatDoesNotFitAssertsAndGivesNone) {
  WriteConfig(kTwoEnvironments);
  EXPECT_FALSE(ConfigManager::GetConfig<GiftSettings>(Environment::Staging, ConfigKey::Bellhaven));
  EXPECT_EQ(app_.log().Count("[ASSERT]_fail_load_config_//_env_:_staging,_key_:_bellhaven"), 1);
}

TEST_F(ConfigManagerTest, AnEnvironmentThatIsNotThereAssertsAndGivesNone) {
  WriteConfig(kTwoEnvironments);
  EXPECT_FALSE(ConfigManager::GetConfig<GiftSettings>(Environment::Development, ConfigKey::Bellhaven));
  EXPECT_TRUE(app_.log().Contains("------- not contains env key : dev"));
  EXPECT_TRUE(app_.log().Contains("[ASSERT]_-------_envConfig_is_null_dev"));
  // The value 3 names no environment: its text form is empty and finds nothing.
  app_.log().Clear();
  EXPECT_FALSE(ConfigManager::GetConfig<GiftSettings>(static_cast<Environment>(3), ConfigKey::Bellhaven));
  EXPECT_TRUE(app_.log().Contains("------- not contains env key : "));
}

TEST_F(ConfigManagerTest, AMissingResourceIsTriedAgainOnTheNextAccess) {
  EXPECT_FALSE(ConfigManager::GetConfig<GiftSettings>(ConfigKey::Bellhaven));
  EXPECT_EQ(ConfigManager::TargetEnvironment(), Environment::Staging);
  EXPECT_TRUE(app_.log().Contains("svcbq.configuration not found - svcbq.configuration"));
  EXPECT_TRUE(app_.log().Contains("load svcbq.configuration fail"));

  WriteConfig(kTwoEnvironments);
  EXPECT_EQ(ConfigManager::TargetEnvironment(), Environment::Production);
  // Loaded once, then kept: a change of the file is not seen.
  WriteConfig(R"({"TargetEnv": "dev"})");
  EXPECT_EQ(ConfigManager::TargetEnvironment(), Environment::Production);
}

TEST_F(ConfigManagerTest, ABrokenResourceLoadsNothing) {
  for (const char* text : {"{not json", R"({"TargetEnv": 7})", R"({"configs": []})", "[]"}) {
    ConfigManager::ResetForTesting();
    app_.log().Clear();
    WriteConfig(text);
    EXPECT_EQ(ConfigManager::Loaded(), nullptr) << text;
    EXPECT_TRUE(app_.log().Contains("load svcbq.configuration fail")) << text;
  }
}

TEST_F(ConfigManagerTest, ChangingTheTargetOnlyTellsTheSubscribers) {
  WriteConfig(kTwoEnvironments);
  std::vector<Environment> told;
  ConfigManager::OnChangeTargetEnvironment().Subscribe([&](Environment env) { told.push_back(env); });
  ConfigManager::SetTargetEnvironment(Environment::Staging);
  EXPECT_EQ(told, std::vector<Environment>{Environment::Staging});
  EXPECT_EQ(ConfigManager::TargetEnvironment(), Environment::Production);
}

class ShippedConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override { ConfigManager::ResetForTesting(); }
  void TearDown() override { ConfigManager::ResetForTesting(); }
  engine::test::TestApp app_;  // the repository's assets
};

TEST_F(ShippedConfigurationTest, EveryEnvironmentHasTheThreeServices) {
  ASSERT_NE(ConfigManager::Loaded(), nullptr);
  EXPECT_EQ(ConfigManager::TargetEnvironment(), Environment::Production);
  for (Environment env : {Environment::Production, Environment::Staging, Environment::Development}) {
    auto login = ConfigManager::GetConfig<LoginSettings>(env, ConfigKey::Vantor);
    auto sync = ConfigManager::GetConfig<SyncSettings>(env, ConfigKey::Mirrowen);
    auto gifts = ConfigManager::GetConfig<GiftSettings>(env, ConfigKey::Bellhaven);
    ASSERT_TRUE(login && sync && gifts) << EnvironmentsString::From(env);
    for (const std::string* url : {&login->loginUrl, &login->socialUrl, &sync->url, &gifts->url})
      EXPECT_EQ(url->rfind("http://127.0.0.1:", 0), 0u) << *url;
  }
}

}  // namespace
}  // namespace SvcBQConfig
