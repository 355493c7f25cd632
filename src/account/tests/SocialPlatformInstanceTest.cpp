#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/platform/PlatformContext.h"

namespace {

using platform::StoreType;

TEST(SocialPlatformInstanceTest, ThePlatformFollowsTheConfiguredStore) {
  const std::pair<StoreType, const char*> cases[] = {{StoreType::AppleStore, "AppleGameCenter"},
                                                     {StoreType::GoogleStore, "GooglePlayGames"},
                                                     {StoreType::LinuxStandAlone, "Mock"},
                                                     {StoreType::None, "Mock"}};
  for (auto [type, expected] : cases) {
    engine::test::TestApp t;
    platform::ConfigurationTable table;
    table.storeType = type;
    platform::PlatformContext::SetConfigurationTable(table);
    account::SocialPlatformInstance social;
    social.Initialize();
    EXPECT_EQ(social.platform, expected);
    EXPECT_EQ(account::SocialPlatformInstance::Instance(), &social);
    EXPECT_FALSE(t.log().Contains("[ASSERT]")) << "the settings asset ships";
  }
}

}  // namespace
