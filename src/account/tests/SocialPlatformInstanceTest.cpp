#include <gtest/gtest.h>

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
