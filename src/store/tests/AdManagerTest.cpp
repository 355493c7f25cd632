#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/TestApp.h"
#include "src/platform/Profile.h"
#include "src/scene/AdGate.h"
#include "src/store/AdManager.h"
#include "src/store/SceneAdGate.h"

namespace {

TEST(AdManagerTest, TheAdManagerIsMadeByTheChainAndAnsweredThroughTheKitsGate) {
  engine::test::TestApp t;
  store::SceneAdGate::Bind();
  EXPECT_EQ(scene::AdGate::Ads(), nullptr) << "no manager before its context ran";
  EXPECT_EQ(scene::AdGate::BannerHeight(), 0);
  auto ads = std::make_shared<store::AdManager>();
  ads->Initialize();
  EXPECT_EQ(store::AdManager::Instance(), ads.get());
  ASSERT_NE(scene::AdGate::Ads(), nullptr);
  ads->interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "Title" && isEnter; };
  EXPECT_TRUE(scene::AdGate::Ads()->IsPossibleToShowInterstitial("Title", true));
  EXPECT_FALSE(scene::AdGate::Ads()->IsPossibleToShowInterstitial("Title", false));
  EXPECT_EQ(ads->GetBannerHeightInPixel(), 100) << "50 density-independent pixels at 320 dpi";
  EXPECT_EQ(scene::AdGate::BannerHeight(), 100);
  EXPECT_FALSE(scene::AdGate::PlayerIsRich());
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::IAP_WHALE);
  EXPECT_TRUE(scene::AdGate::PlayerIsRich()) << "a big spender counts as a payer";

  ads->SkipInterstitial(50);
  EXPECT_FALSE(ads->IsPossibleToShowInterstitial("Title", true)) << "suspended";
  t.RunFor(51);
  EXPECT_TRUE(ads->IsPossibleToShowInterstitial("Title", true)) << "and back after the seconds";
  scene::AdGate::Unbind();
}

}  // namespace
