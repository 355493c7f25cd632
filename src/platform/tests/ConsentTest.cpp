#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/platform/DebuggerInitializer.h"
#include "src/platform/Platform.h"
#include "src/platform/PublisherTransfer.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::CONSENT;
using platform::DebuggerInitializer;
using platform::Platform;
using platform::PublisherTransfer;
using platform::PublisherTransferState;
using ::testing::ElementsAre;

class ConsentTest : public PlatformTest {
 protected:
  ConsentTest() {
    Device();
    Platform::AddOnChangeConsentAgree(platform::OnChangeConsentAgreeEvent::Make("Test", "OnChange", [this](CONSENT type, bool agreed) {
      heard.push_back(std::string(Platform::ConsentKey(type)) + (agreed ? " yes" : " no"));
    }));
  }
  std::vector<std::string> heard;
};

TEST_F(ConsentTest, TheConsentRegionIsAnExactUpperCaseMatch) {
  const std::pair<const char*, bool> cases[] = {{"GB", true}, {"gb", false}, {"CH", false}, {"DE", true},
                                                {"BR", true}, {"KR", false}, {"", false},    {"GBR", false}};
  for (auto [cc, inRegion] : cases) {
    EXPECT_EQ(Platform::IsNeedTargetingAdsAgree(std::string(cc)), inRegion) << cc;
    EXPECT_EQ(Platform::IsEU(std::string(cc)), inRegion) << cc;
  }
  Device().locale = "FR";
  EXPECT_TRUE(Platform::IsNeedTargetingAdsAgree());
}

TEST_F(ConsentTest, AnswersAreStoredAsTextsAndEveryWriteIsHeard) {
  Platform::SetIsTOSAgreed(true);
  Platform::SetIsTOSAgreed(true);
  EXPECT_EQ(engine::Prefs::GetString("TOS_Agreed", ""), "yes");
  EXPECT_TRUE(Platform::IsTOSAgreed());
  EXPECT_FALSE(Platform::IsShownTargetingAdsAgreed());

  t.clock().SetLocalOffsetSeconds(9 * 3600);
  Platform::SetIsTargetingAdsAgreed(true);
  const std::string stamp = Platform::GetTargetingAdsAgreedTime();
  EXPECT_EQ(stamp, "12/31/2026 09:00:00") << "local time in the general form";
  t.clock().Advance(60);
  Platform::SetIsTargetingAdsAgreed(true);
  EXPECT_EQ(Platform::GetTargetingAdsAgreedTime(), stamp) << "the first agreement is kept";
  Platform::SetIsTargetingAdsAgreed(false);
  EXPECT_EQ(Platform::GetTargetingAdsAgreedTime(), "");
  EXPECT_FALSE(engine::Prefs::HasKey("targeting_ads_agreed_time"));
  EXPECT_EQ(engine::Prefs::GetString("Targeting_Ads_Agreed", ""), "no");
  Platform::SetIsTargetingAdsAgreed(true);
  EXPECT_EQ(Platform::GetTargetingAdsAgreedTime(), "12/31/2026 09:01:00") << "a new agreement, a new stamp";
  EXPECT_THAT(heard, ElementsAre("TOS_Agreed yes", "TOS_Agreed yes", "Targeting_Ads_Agreed yes", "Targeting_Ads_Agreed yes",
                                 "Targeting_Ads_Agreed no", "Targeting_Ads_Agreed yes"));
  EXPECT_EQ(t.log().Count("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::GDPRAgree : "), 6);
  engine::Prefs::SetString("TOS_Agreed", "YES");
  EXPECT_FALSE(Platform::IsTOSAgreed()) << "only the exact text counts";
}

TEST_F(ConsentTest, ALegacyTermsAnswerMigratesUntilTheConsentIsDeleted) {
  engine::Prefs::SetInt("TL_TermsAgree", 1);
  EXPECT_TRUE(Platform::IsTOSAgreed());
  EXPECT_EQ(engine::Prefs::GetString("TOS_Agreed", ""), "yes");
  PublisherTransfer::DeleteConsent();
  EXPECT_FALSE(Platform::IsTOSAgreed());
  EXPECT_FALSE(engine::Prefs::HasKey("TL_TermsAgree"));
  EXPECT_THAT(heard, ElementsAre("TOS_Agreed no", "Targeting_Ads_Agreed no"));
}

TEST_F(ConsentTest, APublisherChangeClearsTheConsentOnce) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: none
    const char* pubid;
    PublisherTransferState state;
    bool cleared;
  };
  const Case cases[] = {
      {"first start", nullptr, "ninefold", PublisherTransferState::NotInitialized, false},
      {"first start under QUENNET", nullptr, "QUENNET", PublisherTransferState::NotInitializedQuennet, true},
      {"same publisher", "ninefold", "ninefold", PublisherTransferState::PublisherMatched, false},
      {"a new publisher", "ninefold", "other", PublisherTransferState::PublisherNotMatched, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::DeleteAll();
    heard.clear();
    if (c.stored) engine::Prefs::SetString(PublisherTransfer::kBeforePublisherKey, c.stored);
    engine::Prefs::SetString("TOS_Agreed", "yes");
    platform::ConfigurationTable table;
    table.pubid = c.pubid;
    platform::PlatformContext::SetConfigurationTable(table);
    std::string current;
    EXPECT_EQ(PublisherTransfer::GetTransferState(current), c.state);
    EXPECT_EQ(current, c.pubid);
    PublisherTransfer::Init();
    EXPECT_EQ(engine::Prefs::GetString(PublisherTransfer::kBeforePublisherKey, ""), c.pubid);
    EXPECT_EQ(engine::Prefs::GetString("TOS_Agreed", ""), c.cleared ? "no" : "yes");
    EXPECT_EQ(engine::Prefs::GetString("Targeting_Ads_Agreed", "(absent)"), c.cleared ? "no" : "(absent)");
    // The next start matches and changes nothing.
    EXPECT_EQ(PublisherTransfer::GetTransferState(current), PublisherTransferState::PublisherMatched);
  }
}

TEST_F(ConsentTest, LogForwardingIsBlockedOnlyInTheRegionBeforeTheTermsAreAgreed) {
  struct Case {
    const char* cc;
    std::optional<const char*> tos;
    bool blocked;
  };
  const Case cases[] = {{"US", std::nullopt, false}, {"DE", std::nullopt, true}, {"DE", "no", true},
                        {"DE", "yes", false},        {"US", "no", false}};
  for (const auto& c : cases) {
    engine::test::TestApp app;  // the country is read once per App
    auto device = std::make_shared<FakeDevice>();
    device->locale = c.cc;
    platform::NativeInterface::SetImpl(device);
    if (c.tos) engine::Prefs::SetString("TOS_Agreed", *c.tos);
    DebuggerInitializer init;
    EXPECT_EQ(init.IsDebuggerBlocked(), c.blocked) << c.cc << " " << (c.tos ? *c.tos : "-");
    bool onWorker = !c.blocked;
    std::thread([&] { onWorker = init.IsDebuggerBlocked(); }).join();
    EXPECT_EQ(onWorker, c.blocked);
  }
}

TEST_F(ConsentTest, TheStartUpTableIsCompactJsonWithTheConfiguredStore) {
  DebuggerInitializer().Initialize();
  EXPECT_TRUE(t.log().Contains(
      "{\"app_id\":\"com.ninefold.game\",\"app_ver\":\"0.1.0\",\"device_model\":\"unknown\",\"store_type\":\"LinuxStandAlone\"}"));
}

TEST_F(ConsentTest, RevenueCountersAreSavedAtOnce) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  t.app().Service<engine::PrefsService>().SetStore(store);
  Platform::SetTotalPurchaseCount(2);
  Platform::SetLTV(1.5f);
  Platform::SetIAARewardImp(4);
  EXPECT_EQ(std::get<int32_t>(store->committed.at("total_purchase_count")), 2);
  EXPECT_EQ(std::get<float>(store->committed.at("ltv")), 1.5f);
  EXPECT_EQ(Platform::IAARewardImp(), 4);
  EXPECT_EQ(Platform::IAARevenue(), 0.0f);
  EXPECT_EQ(Platform::TotalPurchaseAmount(), 0);
}

}  // namespace
}  // namespace platformtest
