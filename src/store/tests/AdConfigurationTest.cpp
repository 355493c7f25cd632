#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "src/store/ads/Configuration.h"
#include "src/store/tests/AdsFixture.h"

namespace adstest {
namespace {

class AdConfigurationTest : public AdsFixture {};

TEST_F(AdConfigurationTest, ZonesMatchByExactNameAndDirection) {
  auto config = Configuration::LoadFromJson(kConfig);
  ASSERT_TRUE(config);
  config->zoneList = Configuration::LoadZoneListByJson(R"([{"Name": "ReadyPopup", "When": "IN", "Interval": 60}])");
  ASSERT_TRUE(config->GetZoneByCondition("ReadyPopup", true));
  EXPECT_EQ(config->GetZoneByCondition("ReadyPopup", true)->ToString(), "Zone (ReadyPopup) When (IN) Interval (60)");
  EXPECT_FALSE(config->GetZoneByCondition("ReadyPopup", false));
  EXPECT_FALSE(config->GetZoneByCondition("readypopup", true));
  EXPECT_EQ(config->Validate(), "success");
}

TEST_F(AdConfigurationTest, EachTextReadsAsItShould) {
  struct Case {
    const char* name;
    const char* json;
    bool loads;
    size_t orders;
  };
  const Case cases[] = {
      {"the full text", kConfig, true, 3},
      {"without networks", R"({"mediation": "admob", "order": []})", true, 0},
      {"without order", R"({"mediation": "admob", "networks": []})", false, 0},
      {"not JSON", "{order", false, 0},
      {"empty", "", false, 0},
      {"an unknown ad type", R"({"mediation": "m", "networks": [], "order": [
         {"adNetwork": "admob", "adType": "POPUP", "placementID": [], "primaryKey": "k"}]})", false, 0},
      {"an unknown banner size", R"({"mediation": "m", "networks": [], "order": [], "bannerSize": "Huge"})", false, 0},
      {"an order member missing", R"({"mediation": "m", "networks": [], "order": [{"adNetwork": "admob"}]})", false, 0},
      {"a bad shape keeps what came before", R"({"mediation": "m", "networks": [], "order": [
         {"adNetwork": "admob", "adType": "VIDEO", "placementID": [], "primaryKey": "k"}, 5]})", true, 1},
  };
  for (const Case& c : cases) {
    auto config = Configuration::LoadFromJson(c.json);
    EXPECT_EQ(config.has_value(), c.loads) << c.name;
    if (config) {
      EXPECT_EQ(config->order.size(), c.orders) << c.name;
    }
  }
  EXPECT_TRUE(t->log().Contains("adconfig_should_have_'networks'_colume"));
}

TEST_F(AdConfigurationTest, ANoneKeyMakesNoObjectAndTheLaterBannerOrderWins) {
  WriteAssets(R"({"mediation": "admob", "networks": [], "order": [
      {"adNetwork": "admob", "adType": "VIDEO", "placementID": [], "primaryKey": "NONE"},
      {"adNetwork": "first", "adType": "BANNER", "placementID": [], "primaryKey": "b1"},
      {"adNetwork": "second", "adType": "BANNER", "placementID": [], "primaryKey": "b2"}]})",
              kZones);
  std::vector<std::string> banners;
  struct NamedBanner final : Banner {
    explicit NamedBanner(std::string n) : network(std::move(n)) {}
    std::string network;
    void Reload() override {}
    void Initialize() override {}
    void Load(std::function<void(bool)>) override {}
    int GetBannerHeightInPixel() override { return 0; }
    void Show() override {}
    void Destroy() override {}
    void Hide() override {}
    bool IsVisibleImpl() override { return false; }
    bool IsLoadableImpl() override { return false; }
    bool IsLoadedImpl() override { return false; }
    bool IsHiddenImpl() override { return false; }
    const char* ClassName() const override { return "NamedBanner"; }
  };
  Banner::AddCreateInstance([](const std::string& stype, bool, const std::string&, AdSize) {
    return std::make_shared<NamedBanner>(stype);
  });
  UseFakes();
  Start();
  EXPECT_EQ(ads->VideoInst, nullptr);
  EXPECT_FALSE(ads->useVideo);
  ASSERT_NE(ads->BannerInst, nullptr);
  EXPECT_EQ(static_cast<NamedBanner&>(*ads->BannerInst).network, "second");
}

TEST_F(AdConfigurationTest, AnUnreadableConfigurationMeansNoAdsAndNoCrash) {
  WriteAssets("{not json", kZones);
  UseFakes();
  Start();
  EXPECT_EQ(store::AdManager::Config(), nullptr);
  ads->Run(273);
  EXPECT_FALSE(ads->IsPossibleToShowInterstitial("ReadyPopup", true));
  EXPECT_FALSE(ads->IsPossibleToShowVideo());
  std::vector<VideoResult> heard;
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  t->RunFrames(1);
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::NOT_POSSIBLE_TO_SHOW});
}

TEST_F(AdConfigurationTest, TheStoredZonesServeUntilTheAppVersionChanges) {
  engine::Prefs::SetString("CurrentVersion", "1.0");
  MakeApp("1.0");
  engine::Prefs::SetString("CurrentVersion", "1.0");
  auto first = Configuration::GetConfig();
  ASSERT_TRUE(first && first->zoneList);
  EXPECT_TRUE(first->GetZoneByCondition("ReadyPopup", true));
  EXPECT_EQ(engine::Prefs::GetString(Configuration::kZoneKey), kZones) << "the resource's text is stored as it is";

  WriteAssets(kConfig, R"([{"Name": "NewPopup", "When": "IN", "Interval": 60}])");
  engine::Prefs::Save();
  MakeApp("1.0");
  engine::Prefs::SetString("CurrentVersion", "1.0");
  auto same = Configuration::GetConfig();
  ASSERT_TRUE(same && same->zoneList);
  EXPECT_TRUE(same->GetZoneByCondition("ReadyPopup", true)) << "the stored copy, not the changed resource";
  EXPECT_FALSE(same->GetZoneByCondition("NewPopup", true));

  engine::Prefs::Save();
  MakeApp("2.0");
  engine::Prefs::SetString("CurrentVersion", "1.0");
  auto updated = Configuration::GetConfig();
  ASSERT_TRUE(updated && updated->zoneList);
  EXPECT_TRUE(updated->GetZoneByCondition("NewPopup", true)) << "a new version reads the resource";
  EXPECT_NE(engine::Prefs::GetString(Configuration::kZoneKey).find("NewPopup"), std::string::npos);
}

TEST_F(AdConfigurationTest, AMissingZoneListLeavesTheConfigurationWithoutZones) {
  WriteAssets(kConfig, std::nullopt);
  ASSERT_FALSE(engine::Resources::Exists(Configuration::kZoneResource)) << root;
  ASSERT_FALSE(engine::Prefs::HasKey(Configuration::kZoneKey));
  auto config = Configuration::GetConfig();
  ASSERT_TRUE(config) << root;
  EXPECT_FALSE(config->zoneList) << (config->zoneList ? config->zoneList->front().ToString() : "");
  EXPECT_FALSE(config->GetZoneByCondition("ReadyPopup", true));
  EXPECT_EQ(config->Validate(), "Error: zoneList is null");
}

// The shipped zones name places the game really has.
TEST(AdShippedContentTest, EveryZoneIsASceneOrPopupAndEveryIntervalAtLeastAMinute) {
  const std::set<std::string> places = {"MainScene", "LevelScene", "PlayScene", "MatchPlayScene", "EditScene",
                                        "ReadyPopup", "ClearPopup", "CrownPopup", "ContinuePopup", "FailPopup",
                                        "PausePopup", "ExitPopup", "SettingPopup", "StorePopup", "resume"};
  std::ifstream in(std::string(NINEFOLD_SOURCE_DIR) + "/assets/InterstitialZone.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto zones = Configuration::LoadZoneListByJson(text);
  ASSERT_TRUE(zones);
  bool resume = false;
  for (const InterstitialZone& z : *zones) {
    EXPECT_TRUE(places.count(z.Name)) << z.Name;
    EXPECT_GE(z.Interval, 60) << z.Name;
    EXPECT_NE(z.When, InterstitialZone::WHEN::NONE) << z.Name;
    resume = resume || z.Name == "resume";
  }
  EXPECT_TRUE(resume);
  for (const char* label : {"linux", "android", "ios", "amazon"}) {
    std::ifstream c(std::string(NINEFOLD_SOURCE_DIR) + "/assets/adconfig." + label + ".json");
    std::string json((std::istreambuf_iterator<char>(c)), std::istreambuf_iterator<char>());
    auto config = Configuration::LoadFromJson(json);
    ASSERT_TRUE(config) << label;
    EXPECT_EQ(config->order.size(), 3u) << label;
    for (const Order& o : config->order) EXPECT_EQ(o.adNetwork, "admob") << label;
  }
}

}  // namespace
}  // namespace adstest
