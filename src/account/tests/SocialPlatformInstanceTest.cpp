#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/platform/PlatformContext.h"

namespace {

using platform::StoreType;

TEST(SocialPlatformInstanceTest, ThePlatformFollowsTheConfiguredStore) {
  using PlatformID = account::SocialPlatformContext::PlatformID;
  const std::pair<StoreType, PlatformID> cases[] = {{StoreType::AppleStore, PlatformID::AppleGameCenter},
                                                    {StoreType::GoogleStore, PlatformID::GooglePlayGames},
                                                    {StoreType::LinuxStandAlone, PlatformID::Mock},
                                                    {StoreType::None, PlatformID::Mock}};
  for (auto [type, expected] : cases) {
    engine::test::TestApp t;
    platform::ConfigurationTable table;
    table.storeType = type;
    platform::PlatformContext::SetConfigurationTable(table);
    account::SocialPlatformInstance social;
    social.Initialize();
    EXPECT_EQ(social.platform(), expected);
    EXPECT_EQ(account::SocialPlatformInstance::Instance(), &social);
    EXPECT_FALSE(t.log().Contains("[ASSERT]")) << "the settings asset ships";
  }
}

}  // namespace

namespace {

TEST(SocialPlatformInstanceTest, TheShippedAssetKeysEveryLeaderboardOfTheGame) {
  engine::test::TestApp t;
  account::SocialPlatformInstance social;
  social.Initialize();
  for (const char* board : {"com.tollary.ap.lumorasaltmarsh.leaderboard.collectstars",
                            "com.tollary.ap.lumorasaltmarsh.leaderboard.clearlevels",
                            "com.tollary.ap.lumorasaltmarsh.leaderboard.highestscore"}) {
    SCOPED_TRACE(board);
    EXPECT_FALSE(social.GetSocialKey(board).empty());
  }
  EXPECT_FALSE(social.scriptable.achievements.empty());
  for (const auto& a : social.scriptable.achievements) EXPECT_FALSE(a.googleKey.empty()) << a.id;
}

}  // namespace

namespace {

TEST(SocialPlatformInstanceTest, TheSceneComponentMirrorsTheAssetAndRoutesToTheModule) {
  using PlatformID = account::SocialPlatformContext::PlatformID;
  engine::test::TestApp t;
  const auto shipped = account::SocialPlatformScriptable::Load();
  ASSERT_TRUE(shipped.has_value());

  auto* before = engine::Object::Create("Social")->AddComponent<account::SocialPlatformContext>();
  EXPECT_EQ(account::SocialPlatformContext::Instance(), nullptr);
  EXPECT_EQ(before->platform, shipped->platform);
  EXPECT_EQ(before->GpgsEnableSavedGames, shipped->GpgsEnableSavedGames);
  EXPECT_EQ(before->GpgsRequireGooglePlus, shipped->GpgsRequireGooglePlus);
  ASSERT_EQ(before->achievements.size(), shipped->achievements.size());
  ASSERT_EQ(before->leaderboards.size(), shipped->leaderboards.size());
  for (size_t i = 0; i < shipped->achievements.size(); ++i) {
    EXPECT_EQ(before->achievements[i].id, shipped->achievements[i].id);
    EXPECT_EQ(before->achievements[i].googleKey, shipped->achievements[i].googleKey);
  }
  for (size_t i = 0; i < shipped->leaderboards.size(); ++i) {
    EXPECT_EQ(before->leaderboards[i].id, shipped->leaderboards[i].id);
    EXPECT_EQ(before->leaderboards[i].googleKey, shipped->leaderboards[i].googleKey);
  }

  platform::ConfigurationTable table;
  table.storeType = platform::StoreType::GoogleStore;
  platform::PlatformContext::SetConfigurationTable(table);
  account::SocialPlatformInstance social;
  social.Initialize();
  auto* after = engine::Object::Create("Social")->AddComponent<account::SocialPlatformContext>();
  EXPECT_EQ(after->platform, PlatformID::GooglePlayGames) << "the module's choice, not the file's";
  EXPECT_EQ(after->leaderboards.size(), shipped->leaderboards.size());
  EXPECT_EQ(account::SocialPlatformContext::Instance(), &social);
}

}  // namespace
