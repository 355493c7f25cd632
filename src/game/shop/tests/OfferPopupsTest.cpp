// The one-offer popups: what each stores when it opens, is bought and is closed, the
// give-up volumes, the weekend bundle's single purchase record, and the countdowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/shop/BeginnersBundlePopupHandler.h"
#include "src/game/shop/DontGiveUpBundlePopupHandler.h"
#include "src/game/shop/EventPackPopupHandler.h"
#include "src/game/shop/StarterPackPopupHandler.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/game/shop/WeekendBundlePopupHandler.h"
#include "src/game/shop/WeekendSalePopupHandler.h"
#include "src/game/shop/tests/ShopFixture.h"
#include "src/scene/LocaleManager.h"

namespace game::shop::test {
namespace {

using foundation::DateTime;
using sdk::purchasing::PurchaseAnswer;

class OfferPopupsTest : public ShopTest {
 protected:
  ~OfferPopupsTest() override { DontGiveUpBundlePopupHandler::SetDGUVOL(1); }
  bool ResultIs(bool want) const {
    return result && result->has_value() && std::any_cast<bool>(&*result) && std::any_cast<bool>(*result) == want;
  }
};

TEST_F(OfferPopupsTest, GiveUpVolumesTakeTurnsAndEveryCloseIsStamped) {
  const char* name = DontGiveUpBundlePopupHandler::kName;
  auto* popup = Handler<DontGiveUpBundlePopupHandler>(name);
  Open(name);
  EXPECT_EQ(popup->coin->text, "75");
  EXPECT_EQ(popup->bg->spriteName, "dontgiveup_1");
  EXPECT_EQ(engine::Prefs::GetInt("DONTGIVEUP1_ALREADY_SHOWN"), 1);
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(name, "Buy");
  Settle();
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_FALSE(result->has_value()) << "closes with none";
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"dontgiveup_vol1_popup|dontgiveupbundle1|1|1|buy"});
  EXPECT_EQ(engine::Prefs::GetInt("DONTGIVEUP1_ALREADY_BUY"), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("DONTGIVEUP2_BUY_TIME")) << "volume 1 leaves no buy time";
  EXPECT_TRUE(engine::Prefs::HasKey("DONTGIVEUP_CLOSE_TIME"));

  Open(name);
  EXPECT_EQ(popup->coin->text, "470") << "the next offer of the run is volume 2";
  EXPECT_EQ(popup->texts[0]->text, "2");
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(name, "Buy");
  Settle();
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(engine::Prefs::HasKey("DONTGIVEUP2_BUY_TIME"));
  EXPECT_EQ(DontGiveUpBundlePopupHandler::DGUVOL(), 1);

  Open(name);
  EXPECT_FALSE(engine::Prefs::HasKey("DONTGIVEUP2_BUY_TIME")) << "deleted at the next opening";
  engine::Prefs::DeleteKey("DONTGIVEUP_CLOSE_TIME");
  engine::test::PressKey(g.t(), engine::Key::Escape);
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(engine::Prefs::HasKey("DONTGIVEUP_CLOSE_TIME")) << "the back key stamps the close too";
}

TEST_F(OfferPopupsTest, TheWeekendBundleIsRecordedOnce) {
  const char* name = WeekendBundlePopupHandler::kName;
  Open(name);
  EXPECT_EQ(engine::Prefs::GetInt("WEEKEND_ALREADY_SHOWN"), 1);
  EXPECT_EQ(Handler<WeekendBundlePopupHandler>(name)->price->text, "$3.99") << "the store's price for it";
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(name, "Buy");
  Settle();
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(ResultIs(true));
  EXPECT_EQ(g.iapLines().lines, std::vector<std::string>{"shop weekendbundle"}) << "one purchase record per purchase";
  EXPECT_EQ(store::Wallet::GetItemCount("weekendbundle"), 1) << "the weekend's marker item";
  EXPECT_EQ(engine::Prefs::GetInt("WEEKEND_ALREADY_BUY"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("weekendbundle"), 1);
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"weekendbundle_popup|weekendbundle|1|1|buy"});
}

TEST_F(OfferPopupsTest, AFailedWeekendPurchaseSendsCloseAndAnswersTrue) {
  Open(WeekendBundlePopupHandler::kName);
  Tap(WeekendBundlePopupHandler::kName, "Buy");
  ASSERT_TRUE(AnswerSheet(false));
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(ResultIs(true));
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"weekendbundle_popup|weekendbundle|||close"});
  EXPECT_FALSE(engine::Prefs::HasKey("WEEKEND_ALREADY_BUY"));
}

TEST_F(OfferPopupsTest, TheWeekendCountdownClosesThePopupAtTheEnd) {
  // Sunday 23:59:57 on the device clock.
  const DateTime now = DateTime::Now();
  g.t().clock().Advance((DateTime(2027, 1, 3, 23, 59, 57) - now).TotalSeconds());
  Open(WeekendBundlePopupHandler::kName);
  EXPECT_FALSE(closed);
  ASSERT_TRUE(g.t().RunUntil([this] { return closed; }, 5));
  EXPECT_TRUE(ResultIs(false));
}

TEST_F(OfferPopupsTest, TheBeginnersBundleMarksItsShowAndItsPurchase) {
  const char* name = BeginnersBundlePopupHandler::kName;
  Open(name);
  EXPECT_EQ(engine::Prefs::GetInt("BEGINNERS_ALREADY_SHOWN"), 1);
  auto* scene = scene::Scene::CurrentScene()->AddComponent<MessageCounter>();
  Tap(name, "Buy");
  ASSERT_TRUE(AnswerSheet(true));
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(ResultIs(true));
  EXPECT_EQ(engine::Prefs::GetInt("BEGINNERS_ALREADY_BUY"), 1);
  EXPECT_EQ(scene->banners, 1);
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"beginnersbundle_popup|beginnersbundle|1|1|buy"});
  Open(name);
  Tap(name, "CloseButton");
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(ResultIs(false));
}

TEST_F(OfferPopupsTest, TheStarterPackCountdownEndsAndFollowsTheLanguage) {
  const char* name = StarterPackPopupHandler::kName;
  auto* popup = Handler<StarterPackPopupHandler>(name);
  Open(name);
  EXPECT_TRUE(popup->timeText->text == "48:00:00 left" || popup->timeText->text == "47:59:59 left")
      << popup->timeText->text << ": two days from the first look";
  EXPECT_EQ(popup->desc->text, "80 Coins + 4 Boosters");
  engine::Prefs::SetString("SET_LANGUAGE", "KR");
  scene::LocaleManager::ChangeLocaleLanguage();
  g.t().RunFrames(2);
  EXPECT_EQ(popup->desc->text, "80 코인 + 4 부스터");
  EXPECT_EQ(popup->RunningCountdowns(), 1);
  EXPECT_EQ(popup->timeText->text.substr(0, 3), "47:") << "one countdown, started again";
  engine::Prefs::SetString("SET_LANGUAGE", "EN");
  scene::LocaleManager::ChangeLocaleLanguage();
  engine::test::PressKey(g.t(), engine::Key::Escape);
  ASSERT_TRUE(RunUntilClosed());

  DateTimeCustomExtension::SetDateTime("STARTERPACK_TIME", DateTime::Now().AddDays(-3));
  Open(name);
  EXPECT_EQ(popup->timeText->text, "00:00:00 left") << "after the 2 days, at once";
  EXPECT_EQ(popup->RunningCountdowns(), 0);
}

TEST_F(OfferPopupsTest, TheEventPackAnswersFalseAndTheSaleLeadsIntoTheStore) {
  Open(EventPackPopupHandler::kName);
  EXPECT_EQ(Handler<EventPackPopupHandler>(EventPackPopupHandler::kName)->price->text, "$2.99");
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(EventPackPopupHandler::kName, "Buy");
  Settle();
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(ResultIs(false)) << "false even after a purchase";
  EXPECT_EQ(Events("Buy_EventPack"), std::vector<std::string>{"EventPackPopup|"});
  EXPECT_TRUE(Events("iap_reinforcement").empty());

  Open(WeekendSalePopupHandler::kName);
  Tap(WeekendSalePopupHandler::kName, "Buy");
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_TRUE(ResultIs(false));
  EXPECT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(StorePopupHandler::kName); }, 5))
      << "the store follows the notice";
}

}  // namespace
}  // namespace game::shop::test
