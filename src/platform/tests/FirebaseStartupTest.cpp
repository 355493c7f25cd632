#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/testing/RealtimeWait.h"
#include "sdk/messaging/MessagingSdk.h"
#include "sdk/native/AndroidPermission.h"
#include "sdk/social/SocialSdk.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/firebase/FacebookInitializer.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::FirebaseInitializer;
using platform::Platform;
using platform::StoreType;
using sdk::messaging::DependencyCheckResult;
using sdk::messaging::DependencyStatus;
using sdk::messaging::MessagingSdk;
using sdk::messaging::TokenResult;
using ::testing::ElementsAre;

struct Sent {
  std::string name;
  int mask;
  std::vector<std::string> values;
};

class FirebaseStartupTest : public PlatformTest {
 protected:
  FirebaseStartupTest() {
    MessagingSdk::Shared().Reset();
    MessagingSdk::Shared().reports().SetDelivery(sdk::Delivery::Inline);
    sdk::social::SocialSdk::Shared().Reset();
    platform::FirebaseHelper::ImplementationType = "Implemented";
    Device();
    platform::AnalyticsServices::logEvent = [this](const std::string& name, int mask, const std::vector<std::string>& values) {
      sent.push_back({name, mask, values});
      return true;
    };
  }
  ~FirebaseStartupTest() override {
    platform::AnalyticsServices::Unbind();
    MessagingSdk::Shared().Reset();
    sdk::social::SocialSdk::Shared().Reset();
    platform::FirebaseHelper::ImplementationType = "Implemented";
  }

  static void UseStore(StoreType store) {
    platform::ConfigurationTable table;
    table.storeType = store;
    platform::PlatformContext::SetConfigurationTable(table);
  }
  // The start-up hook, the backend start, and the check's end.
  void Start(StoreType store = StoreType::GoogleStore) {
    UseStore(store);
    FirebaseInitializer::OnBeforeSceneLoad();
    Platform::InitBAAS().Raise();
    ASSERT_TRUE(t.RunUntil([] { return FirebaseInitializer::FinishedCheckFirebase(); }, 2));
  }
  std::vector<std::vector<std::string>> TokenReports() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& s : sent)
      if (s.name == "devicetoken") out.push_back(s.values);
    return out;
  }

  std::vector<Sent> sent;
};

TEST_F(FirebaseStartupTest, WorkGivenBeforeTheCheckRunsAfterSuccessAndNeverAfterFailure) {
  struct Case {
    const char* name;
    StoreType store;
    std::optional<DependencyCheckResult> answer;
    bool failToStart;
    bool usable;
  };
  const Case cases[] = {
      {"available", StoreType::GoogleStore, DependencyCheckResult::Status(DependencyStatus::Available), false, true},
      {"apple store, no check", StoreType::AppleStore, std::nullopt, false, true},
      {"update required", StoreType::GoogleStore, DependencyCheckResult::Status(DependencyStatus::UpdateRequired), false, false},
      {"faulted", StoreType::AmazonStore, DependencyCheckResult::Fault("play services"), false, false},
      {"no store", StoreType::LinuxStandAlone, std::nullopt, false, false},
      {"the check cannot start", StoreType::GoogleStore, std::nullopt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp app;  // a fresh run
    app.app().Service<engine::TaskService>();
    MessagingSdk::Shared().Reset();
    MessagingSdk::Shared().reports().SetDelivery(sdk::Delivery::Inline);
    if (c.answer) MessagingSdk::Shared().dependencyAnswers().Push(*c.answer);
    if (c.failToStart) MessagingSdk::Shared().FailNext("CheckAndFixDependencies");
    int ran = 0;
    FirebaseInitializer::SetUserPropertyWithInitSafety("tier", "gold");
    FirebaseInitializer::InvokeWithInitSafety([&] { ++ran; });
    UseStore(c.store);
    FirebaseInitializer::Init();
    ASSERT_TRUE(app.RunUntil([] { return FirebaseInitializer::FinishedCheckFirebase(); }, 2))
        << "the check ends, whatever its outcome";
    EXPECT_EQ(FirebaseInitializer::CheckAndFixedFirebase(), c.usable);
    EXPECT_EQ(MessagingSdk::Shared().userProperties().count("tier"), c.usable ? 1u : 0u);
    EXPECT_EQ(ran, c.usable ? 1 : 0);
    FirebaseInitializer::InvokeWithInitSafety([&] { ++ran; });
    EXPECT_EQ(ran, c.usable ? 2 : 0) << "later work runs at once or is dropped";
    EXPECT_EQ(MessagingSdk::Shared().userId(), c.usable ? platform::Profile::VID() : "");
  }
}

TEST_F(FirebaseStartupTest, InAConsentCountryCollectionFollowsTheConsentAnswers) {
  Device().locale = "DE";
  Platform::SetIsTOSAgreed(true);
  Platform::SetIsTargetingAdsAgreed(false);
  Start();
  EXPECT_EQ(MessagingSdk::Shared().collectionEnabled(), true) << "the terms answer, whatever targeting said before";
  Platform::SetIsTargetingAdsAgreed(false);
  EXPECT_EQ(MessagingSdk::Shared().collectionEnabled(), false);
  Platform::SetIsTargetingAdsAgreed(true);
  EXPECT_EQ(MessagingSdk::Shared().collectionEnabled(), true);
}

TEST_F(FirebaseStartupTest, ElsewhereCollectionKeepsTheSdkDefault) {
  Device().locale = "US";
  Start();
  Platform::SetIsTargetingAdsAgreed(false);
  Platform::SetIsTOSAgreed(false);
  EXPECT_EQ(MessagingSdk::Shared().collectionEnabled(), std::nullopt);
}

TEST_F(FirebaseStartupTest, TheNotificationDialogIsAskedOnceAndNeverBelowApiLevel33) {
  using sdk::native::AndroidPermission;
  Device().apiLevel = 32;
  Start();
  EXPECT_TRUE(AndroidPermission::Requested().empty());
  EXPECT_FALSE(engine::Prefs::HasKey("checked_noti_permission"));
  EXPECT_EQ(engine::Prefs::GetInt("registered_fbm_token", 0), 1);
  EXPECT_TRUE(MessagingSdk::Shared().tokenRegistrationOnInit());

  Device().apiLevel = 33;
  Platform::ShowPushPermission();  // the registration once more, on the same install
  EXPECT_THAT(AndroidPermission::Requested(), ElementsAre("android.permission.POST_NOTIFICATIONS"));
  EXPECT_EQ(engine::Prefs::GetInt("checked_noti_permission", 0), 1);
  Platform::ShowPushPermission();
  EXPECT_EQ(AndroidPermission::Requested().size(), 1u) << "refused once is refused for good";
  EXPECT_EQ(MessagingSdk::Shared().calls().Count("SetTokenRegistrationOnInitEnabled"), 1u);
}

TEST_F(FirebaseStartupTest, TheTokenIsReportedAtMostOnceADayInPiecesOf64) {
  const std::string token(163, 'k');
  MessagingSdk::Shared().tokenAnswers().SetDefault(TokenResult::Token(token));
  Start();
  t.RunFrames(1);  // the fetched token comes back through the main thread's queue
  ASSERT_EQ(TokenReports().size(), 1u);
  const auto parts = TokenReports()[0];
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].size(), 64u);
  EXPECT_EQ(parts[1].size(), 64u);
  EXPECT_EQ(parts[2].size(), 35u);
  EXPECT_EQ(sent[0].mask, 5);
  EXPECT_EQ(engine::Prefs::GetString("firebase_devicetoken_senddate", ""), "2026-12-31 00:00:00");

  FirebaseInitializer::SendDeviceTokenDaily();  // a second start on the same day
  EXPECT_EQ(MessagingSdk::Shared().calls().Count("GetToken"), 1u);
  t.clock().Advance(24 * 3600);
  FirebaseInitializer::SendDeviceTokenDaily();
  t.RunFrames(1);
  EXPECT_EQ(MessagingSdk::Shared().calls().Count("GetToken"), 2u);
  EXPECT_EQ(TokenReports().size(), 2u);

  engine::Prefs::SetString("firebase_devicetoken_senddate", "31.12.2026");
  FirebaseInitializer::SendDeviceTokenDaily();
  t.RunFrames(1);
  EXPECT_EQ(MessagingSdk::Shared().calls().Count("GetToken"), 3u) << "a date that does not read is none";
  EXPECT_EQ(engine::Prefs::GetString("firebase_devicetoken_senddate", ""), "2027-01-01 00:00:00");
}

TEST_F(FirebaseStartupTest, SplitsCutAtEveryPartLengthAndEndWithTheRest) {
  EXPECT_THAT(FirebaseInitializer::SplitStrByPartLen(std::string(128, 'a'), 64),
              ElementsAre(std::string(64, 'a'), std::string(64, 'a'), ""));
  EXPECT_THAT(FirebaseInitializer::SplitStrByPartLen("abcde", 2), ElementsAre("ab", "cd", "e"));
  EXPECT_THAT(FirebaseInitializer::SplitStrByPartLen("", 64), ElementsAre(""));
}

TEST_F(FirebaseStartupTest, NoDailyReportFromTheAmazonStoreTheMockSdkOrAFailedFetch) {
  MessagingSdk::Shared().tokenAnswers().SetDefault(TokenResult::Token("abc"));
  Start(StoreType::AmazonStore);
  EXPECT_EQ(MessagingSdk::Shared().calls().Count("GetToken"), 0u);

  UseStore(StoreType::GoogleStore);
  platform::FirebaseHelper::ImplementationType = "mock";
  FirebaseInitializer::OnBeforeSceneLoad();
  FirebaseInitializer::SendDeviceTokenDaily();
  EXPECT_EQ(MessagingSdk::Shared().calls().Count("GetToken"), 0u);

  platform::FirebaseHelper::ImplementationType = "Implemented";
  FirebaseInitializer::OnBeforeSceneLoad();
  MessagingSdk::Shared().tokenAnswers().Push(TokenResult::Token(""));
  FirebaseInitializer::SendDeviceTokenDaily();
  t.RunFrames(1);
  EXPECT_TRUE(t.log().Contains("GetTokenAsync failed result null"));
  EXPECT_TRUE(TokenReports().empty());
  EXPECT_FALSE(engine::Prefs::HasKey("firebase_devicetoken_senddate")) << "the next start tries again";
}

TEST_F(FirebaseStartupTest, AnUnreadableImplementationTypeCountsAsTheMock) {
  platform::FirebaseHelper::ImplementationType = "Genuine";
  FirebaseInitializer::OnBeforeSceneLoad();
  EXPECT_EQ(FirebaseInitializer::Type(), platform::FirebaseType::Mock);
  EXPECT_TRUE(t.log().Contains("FirebaseType"));
}

TEST_F(FirebaseStartupTest, TokensAndMessagesFromTheSdkAreRepublishedOnTheMainThread) {
  MessagingSdk::Shared().reports().SetDelivery(sdk::Delivery::Worker);
  MessagingSdk::Shared().dependencyAnswers().Push(DependencyCheckResult::Status(DependencyStatus::Available));
  UseStore(StoreType::GoogleStore);
  FirebaseInitializer::OnBeforeSceneLoad();
  Platform::InitBAAS().Raise();
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [] { return FirebaseInitializer::FinishedCheckFirebase(); }));
  std::vector<std::string> heard;
  const void* tokenSender = nullptr;
  FirebaseInitializer::OnTokenReceived().Subscribe([&](const void* sender, const std::string& token) {
    tokenSender = sender;
    heard.push_back("token " + token + (engine::MainThread::IsMainThread() ? " on main" : " elsewhere"));
  });
  FirebaseInitializer::OnMessageReceived().Subscribe([&](const void*, const platform::FirebaseMessageArgs& m) {
    heard.push_back("message " + m.NotificationTitle + "/" + m.NotificationBody + "/" + m.Data.at("gift"));
  });
  MessagingSdk::Shared().DeliverToken("fresh-token");
  sdk::messaging::Message message;
  message.data = std::map<std::string, std::string>{{"gift", "gem"}};
  message.notification = sdk::messaging::Notification{"Hello", "A gift"};
  MessagingSdk::Shared().DeliverMessage(message);
  ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return heard.size() == 2; }));
  EXPECT_THAT(heard, ElementsAre("token fresh-token on main", "message Hello/A gift/gem"));
  EXPECT_EQ(tokenSender, &MessagingSdk::Shared());
  EXPECT_EQ(FirebaseInitializer::FirebaseDeviceToken(), "fresh-token");
  ASSERT_FALSE(TokenReports().empty());
  EXPECT_EQ(TokenReports().back(), std::vector<std::string>{"fresh-token"});
}

TEST_F(FirebaseStartupTest, TheLimitedDataUseOptionIsSetOnceAfterTheSocialSdkStarts) {
  auto& social = sdk::social::SocialSdk::Shared();
  platform::FacebookInitializer::EnableLimitedDataUse().Forget();
  t.RunFrames(5);
  EXPECT_EQ(social.dataProcessingOptions(), std::nullopt) << "waits for the director's start";
  platform::FacebookInitializer::Initialize();
  t.RunFrames(3);
  ASSERT_TRUE(social.dataProcessingOptions().has_value());
  EXPECT_EQ(*social.dataProcessingOptions(), (sdk::social::DataProcessingOptions{{"LDU"}, 0, 0}));
  EXPECT_EQ(engine::Prefs::GetInt("SvcPlatform_FacebookLduFlagEnabled", 0), 1);
  EXPECT_EQ(social.activations(), 1);

  platform::FacebookInitializer::EnableLimitedDataUse().Forget();  // the next start
  t.RunFrames(2);
  EXPECT_EQ(social.calls().Count("SetDataProcessingOptions"), 1u);
  platform::FacebookInitializer::Initialize();
  EXPECT_EQ(social.activations(), 2) << "an initialised SDK only hears of the activation";
}

}  // namespace
}  // namespace platformtest
