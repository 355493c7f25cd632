#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/testing/InputScript.h"
#include "sdk/purchasing/StoreSheet.h"
#include "src/platform/Platform.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"
#include "src/store/PurchaseLedger.h"
#include "src/store/tests/StoreFixture.h"

namespace storetest {
namespace {

using sdk::purchasing::InitAnswer;
using sdk::purchasing::InitializationFailureReason;
using sdk::purchasing::PurchaseAnswer;
using sdk::purchasing::PurchaseFailureReason;
using sdk::purchasing::RestoreAnswer;
using store::Cofferton;
using store::InitStateType;
using store::PurchaseLedger;
using store::Reason;
using store::Wallet;

// The values of an event, split at its commas.
std::vector<std::string> Values(const std::string& event) {
  std::vector<std::string> out(1);
  for (char c : event.substr(event.find('/', event.find('/') + 1) + 1)) {
    if (c == ',') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

class PurchaseFlowTest : public StoreFixture {
 protected:
  store::PurchaseOutput Buy(const std::string& productId, double limit = 10) { return Await(Cofferton::Purchase(productId), limit); }
  // The platform's configured store and the platform the app runs on.
  void RunOn(platform::StoreType store, engine::RuntimePlatform where) {
    platform::ConfigurationTable table = platform::PlatformContext::GetConfigurationTable();
    table.storeType = store;
    platform::PlatformContext::SetConfigurationTable(table);
    engine::Application::SetPlatform(where);
  }
};

TEST_F(PurchaseFlowTest, TheStoreStartsOnceOnlineWithItsEventsAndItsPrices) {
  Shop().SetPrice("coin200", {4.99, "$4.99", "USD"});
  Shop().SetPrice("com.test.trio", {10.5, "10,50 zł", "PLN"});
  Start();
  EXPECT_EQ(context->GetShopItemByID("noads")->GetPriceString(), "$ 0.99") << "no store price known yet";
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  t->RunFor(5);
  EXPECT_EQ(Shop().calls().Count("Initialize"), 0u) << "the start waits until the device is online";
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(t->RunUntil([] { return Cofferton::IsInitialized(); }, 3));
  t->RunFrames(3);
  EXPECT_EQ(Shop().calls().Last("InitializeServices")->args, std::vector<std::string>{"production"});
  EXPECT_EQ(Shop().calls().Last("Initialize")->args,
            std::vector<std::string>{"[coin200, trio, noads, vip, forever, broken]"});
  EXPECT_EQ(Events("IAPHelper_"), std::vector<std::string>{"IAPHelper_Initialized/7/success"});
  EXPECT_EQ(Events("Cofferton_PrepareStore"), std::vector<std::string>{"Cofferton_PrepareStore/7/success,None"});
  EXPECT_EQ(context->GetShopItemByID("coin200")->GetPriceString(), "$4.99");
  EXPECT_EQ(context->GetShopItemByID("trio")->GetPriceString(), "PLN 10.5") << "an unlisted currency: its code and the number";
  EXPECT_EQ(Committed("Svc_SISP_coin200"), "$4.99");
  EXPECT_EQ(Shop().calls().Count("RestoreTransactions"), 0u) << "restored at start on Google Play only";

  MakeApp();
  Shop().initAnswers().Push(InitAnswer::Silent());
  Start();
  EXPECT_EQ(context->GetShopItemByID("coin200")->GetPriceString(), "$4.99") << "kept from the last run";
  EXPECT_EQ(context->GetShopItemByID("noads")->GetPriceString(), "$0.99") << "the store's default price was kept too";
}

// A start that fails, in every way a start can, leaves the store startable: the next one succeeds.
TEST_F(PurchaseFlowTest, AFailedStartReturnsToNoneAndALaterOneSucceeds) {
  t->SetFrameDelta(0.25);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Reason reason;
  };
  const Case cases[] = {
      {"store unavailable", [] { Shop().initAnswers().Push(InitAnswer::Fail(InitializationFailureReason::PurchasingUnavailable)); },
       Reason::PurchasingUnavailable},
      {"with a message", [] { Shop().initAnswers().Push(InitAnswer::Fail(InitializationFailureReason::AppNotKnown, "no such app")); },
       Reason::AppNotKnown},
      {"no products", [] { Shop().initAnswers().Push(InitAnswer::Fail(InitializationFailureReason::NoProductsAvailable)); },
       Reason::NoProductsAvailable},
      {"no answer in 30 s", [] { Shop().initAnswers().Push(InitAnswer::Silent()); }, Reason::Unknown},
      {"the package throws", [] { Shop().FailNext("Initialize"); }, Reason::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeApp();
    t->SetFrameDelta(0.25);
    Shop().Reset();
    c.arrange();
    Start();
    ASSERT_TRUE(t->RunUntil([&] { return !Events("Cofferton_PrepareStore").empty(); }, 40));
    EXPECT_EQ(Events("Cofferton_PrepareStore"),
              std::vector<std::string>{std::string("Cofferton_PrepareStore/7/fail,") + store::ReasonName(c.reason)});
    EXPECT_EQ(Cofferton::InitState(), InitStateType::None);
    EXPECT_EQ(Buy("coin200").reason, Reason::Uninitialized) << "a purchase before a start";
    const auto again = Await(Cofferton::Initialize());
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(Cofferton::InitState(), InitStateType::Initialized);
    EXPECT_EQ(Await(Cofferton::Initialize()).reason, Reason::AlreadyInitialized);
  }

  // A second start while one runs is refused and leaves the first one running.
  MakeApp();
  Shop().Reset();
  Shop().initAnswers().Push(InitAnswer::Silent());
  Start();
  t->RunFrames(5);
  ASSERT_EQ(Cofferton::InitState(), InitStateType::Initializing);
  EXPECT_EQ(Await(Cofferton::Initialize()).reason, Reason::AlreadyOnProcess);
  EXPECT_EQ(Cofferton::InitState(), InitStateType::Initializing);
  t->SetFrameDelta(0.25);
  t->RunFor(31);
  EXPECT_EQ(Cofferton::InitState(), InitStateType::None) << "the first one ends at its bound";
}

TEST_F(PurchaseFlowTest, EveryWayAPurchaseEndsIsAnsweredAndReportedWithItsReason) {
  StartStore();
  struct Case {
    const char* product;
    std::function<void()> arrange;
    bool ok;
    Reason reason;
    bool asksTheStore;
  };
  const Case cases[] = {
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Cancel()); }, false, Reason::UserCancelled, true},
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Fail(PurchaseFailureReason::PaymentDeclined)); }, false,
       Reason::PaymentDeclined, true},
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Fail(PurchaseFailureReason::ExistingPurchasePending)); },
       false, Reason::ExistingPurchasePending, true},
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Fail(PurchaseFailureReason::SignatureInvalid)); }, false,
       Reason::SignatureInvalid, true},
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Fail(PurchaseFailureReason::DuplicateTransaction)); },
       false, Reason::DuplicateTransaction, true},
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Fail(PurchaseFailureReason::Unknown)); }, false,
       Reason::Unknown, true},
      {"coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::NoProduct()); }, false, Reason::NullProduct, true},
      {"trio", [] {}, false, Reason::InvalidProductId, false},
      {"coin200",
       [] { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); }, false,
       Reason::NetworkNotReachable, false},
      {"com.test.trio", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Success()); }, true, Reason::None, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " " + store::ReasonName(c.reason));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    c.arrange();
    const size_t asked = Shop().calls().Count("InitiatePurchase");
    const size_t ended = Events("purchase").size();
    const auto out = Buy(c.product);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.reason, c.reason);
    EXPECT_EQ(Shop().calls().Count("InitiatePurchase") - asked, c.asksTheStore ? 1u : 0u);
    const auto events = Events("purchase");
    ASSERT_EQ(events.size() - ended, 2u);
    EXPECT_EQ(Values(events[ended]), (std::vector<std::string>{"try", c.product, "initial"}));
    const auto end = Values(events[ended + 1]);
    ASSERT_EQ(end.size(), 6u);
    EXPECT_EQ(end[0], c.ok ? "success" : "fail");
    EXPECT_EQ(end[1], c.product);
    EXPECT_EQ(end[2], store::ReasonName(c.reason));
    EXPECT_EQ(end[4], out.transactionId);
    EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0) << "nothing is paid by the purchase call itself";
  }
  EXPECT_EQ(Buy("").reason, Reason::InvalidProductId);
  EXPECT_TRUE(t->log().Contains("IAPHelper.Purchase_productID_instance_is_null_or_empty"));
  EXPECT_FALSE(Cofferton::IsPurchasing());
}

TEST_F(PurchaseFlowTest, ASuccessfulPurchaseMarksThePayerAddsToTheCountersAndWaitsInTheLedger) {
  auto ads = std::make_shared<store::AdManager>();
  ads->Initialize();
  StartStore();
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  const auto out = Buy("coin200");
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.reason, Reason::None);
  EXPECT_EQ(out.transactionId, "SIM.00000001");
  const double skipLeft = ads->TimeOfEndSkip() - t->app().RealtimeSinceStartup();
  EXPECT_GT(skipLeft, 40) << "interstitials were suspended for 50 s";
  EXPECT_LE(skipLeft, 50);
  EXPECT_EQ(Values(Events("purchase").back())[2], "None");
  EXPECT_EQ(Values(Events("purchase").back())[4], "SIM.00000001");
  EXPECT_EQ(Committed("com.ninefold.game.isRich"), "yes");
  EXPECT_EQ(platform::Platform::TotalPurchaseCount(), 1);
  EXPECT_EQ(platform::Platform::TotalPurchaseAmount(), 5);
  EXPECT_FLOAT_EQ(platform::Platform::LTV(), 5);
  EXPECT_EQ(properties, (std::vector<std::string>{"total_purchase_count=1", "total_purchase_amount=5", "ltv=5"}));
  EXPECT_EQ(actions, std::vector<std::string>{"AEO_PURCHASE 4.99"});
  EXPECT_EQ(Shop().calls().Last("ReportTransaction")->args.at(0), "coin200");

  // Until paid, the order is the ledger's and the store's: written, unpaid, unconfirmed.
  auto entry = PurchaseLedger::Find("SIM.00000001");
  ASSERT_TRUE(entry.has_value());
  EXPECT_FALSE(entry->paid);
  EXPECT_EQ(entry->shopItemId, "coin200");
  EXPECT_NE(Committed(std::string(PurchaseLedger::kEntryPrefix) + "SIM.00000001"), "(unsaved)");
  EXPECT_EQ(Shop().Pending().size(), 1u);
  EXPECT_TRUE(PurchaseLedger::Pay(out.transactionId));
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200);
  EXPECT_TRUE(Shop().Pending().empty());

  // Prices that round half to even and one that does not read as a number.
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  ASSERT_TRUE(Buy("com.test.trio").ok);
  EXPECT_EQ(platform::Platform::TotalPurchaseAmount(), 7) << "2.5 counts as 2";
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  ASSERT_TRUE(Buy("broken").ok);
  EXPECT_EQ(platform::Platform::TotalPurchaseCount(), 3);
  EXPECT_EQ(platform::Platform::TotalPurchaseAmount(), 7);
  EXPECT_TRUE(t->log().Contains("can't parse ShopItem price to float : broken"));
  EXPECT_EQ(actions, (std::vector<std::string>{"AEO_PURCHASE 4.99", "AEO_GETC 2.5", "AEO_PURCHASE 2.5"}))
      << "the paid coins count as gained coins";
}

// The pretend sheet is up while the player decides: a second purchase meanwhile is
// refused, and the player's tap answers the first.
TEST_F(PurchaseFlowTest, TheSheetWaitsForThePlayerAndASecondPurchaseIsRefusedMeanwhile) {
  StartStore();
  auto first = Cofferton::Purchase("coin200");
  t->RunFrames(2);
  ASSERT_TRUE(sdk::purchasing::StoreSheet::IsShown());
  EXPECT_TRUE(Cofferton::IsPurchasing());
  const auto second = Buy("coin200");
  EXPECT_EQ(second.reason, Reason::AlreadyOnProcess);
  EXPECT_EQ(Values(Events("purchase").back()), (std::vector<std::string>{"fail", "coin200", "AlreadyOnProcess",
                                                                          Values(Events("purchase").back())[3], "", "initial"}));
  EXPECT_FALSE(first.IsCompleted());
  if (const char* shot = std::getenv("NINEFOLD_SHEET_SHOT")) t->app().Screenshot(shot);
  ASSERT_TRUE(engine::test::TapWorld(*t, sdk::purchasing::StoreSheet::ButtonPoint(true), sdk::purchasing::StoreSheet::camera()));
  const auto out = Await(first);
  EXPECT_TRUE(out.ok);
  EXPECT_FALSE(sdk::purchasing::StoreSheet::IsShown());
  EXPECT_EQ(Events("purchase").size(), 4u) << "each call has its own try and end";

  auto cancelled = Cofferton::Purchase("coin200");
  t->RunFrames(2);
  ASSERT_TRUE(engine::test::TapWorld(*t, sdk::purchasing::StoreSheet::ButtonPoint(false), sdk::purchasing::StoreSheet::camera()));
  EXPECT_EQ(Await(cancelled).reason, Reason::UserCancelled);
  EXPECT_TRUE(t->log().Contains("IAPHelper.OnPurchaseFailed::product.definition.id: coin200, reason: UserCancelled"));
}

TEST_F(PurchaseFlowTest, ACompletionFailureAnswersUnknownWithTheFirst64CharactersOfItsText) {
  StartStore();
  const std::string text(36, 'x');
  const std::string longText = text + std::string(64, 'y');
  Shop().FailNext("ReportTransaction", 1, longText);
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  const auto out = Buy("coin200");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.reason, Reason::Unknown);
  EXPECT_EQ(out.detailReason, longText);
  EXPECT_EQ(Values(Events("purchase").back())[2], longText.substr(0, 64));
  // The store charged it and the ledger has it: it is paid at the next start, not lost.
  ASSERT_TRUE(PurchaseLedger::Find(out.transactionId).has_value());
  MakeApp();
  Start();
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200);
}

// A purchase whose answer comes after the bound: the call answers false, the mark is
// cleared, and the late delivery is paid from the ledger and confirmed.
TEST_F(PurchaseFlowTest, APurchaseTheStoreAnswersLateIsPaidWhenTheAnswerComes) {
  StartStore();
  t->SetFrameDelta(0.25);
  Shop().purchaseAnswers().Push(PurchaseAnswer::Late());
  auto late = Cofferton::Purchase("coin200");
  EXPECT_FALSE(t->RunUntil([&] { return late.IsCompleted(); }, 119));
  const auto out = Await(late, 5);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.reason, Reason::Unknown);
  EXPECT_EQ(Values(Events("purchase").back())[2], "the store did not answer the purchase within 120 s");
  EXPECT_FALSE(Cofferton::IsPurchasing());
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0);

  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  const auto next = Buy("com.test.trio");
  ASSERT_TRUE(next.ok) << "the next purchase is not blocked";
  EXPECT_EQ(Shop().DeliverLate(), 1u);
  t->RunFrames(3);
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200) << "the late coins, once";
  EXPECT_EQ(Committed("wallet_inventory").substr(0, 19), "[\"jewelcoin\", 200, ");
  ASSERT_EQ(Shop().Pending().size(), 1u) << "the late order is confirmed; the unpaid trio is not";
  EXPECT_EQ(Shop().Pending()[0].orderId, next.transactionId);
}

TEST_F(PurchaseFlowTest, AConsumableTheStoreDeliversAtStartIsPaidOnceAndConfirmed) {
  StartStore();
  Shop().purchaseAnswers().Push(PurchaseAnswer::Late());
  t->SetFrameDelta(0.5);
  EXPECT_FALSE(Await(Cofferton::Purchase("coin200"), 200).ok);
  MakeApp();  // the ledger never saw it: the store still holds it
  EXPECT_TRUE(PurchaseLedger::Entries().empty());
  StartStore();
  t->RunFrames(3);
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200);
  EXPECT_TRUE(Shop().Pending().empty());
  ASSERT_EQ(PurchaseLedger::Entries().size(), 1u);
  EXPECT_TRUE(PurchaseLedger::Entries()[0].paid);
  EXPECT_EQ(Events("Cofferton_Buy"), std::vector<std::string>{"Cofferton_Buy/7/jewelcoin,200,200,initial,iap,0.0125"});
}

TEST_F(PurchaseFlowTest, ARestoreOnGooglePlayGivesBackWhatIsOwnedSilentlyAndOnlyOnce) {
  RunOn(platform::StoreType::GoogleStore, engine::RuntimePlatform::Android);
  StartStore();
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  const auto noads = Buy("noads");
  ASSERT_TRUE(noads.ok) << store::ReasonName(noads.reason);
  ASSERT_TRUE(PurchaseLedger::Pay(noads.transactionId));
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  ASSERT_TRUE(PurchaseLedger::Pay(Buy("vip").transactionId));
  ASSERT_EQ(Shop().Owned().size(), 2u);

  // A new install: nothing stored, the store still knows what the player owns.
  prefs->committed.clear();
  MakeApp();
  RunOn(platform::StoreType::GoogleStore, engine::RuntimePlatform::Android);
  StartStore();
  ASSERT_TRUE(t->RunUntil([&] { return !Events("Cofferton_Restore").empty(); }, 3)) << "restored at start on Google Play";
  t->RunFrames(2);
  EXPECT_EQ(Events("Cofferton_Restore"), std::vector<std::string>{"Cofferton_Restore/7/success,None"});
  EXPECT_EQ(Wallet::GetItemCount("noads"), 1);
  EXPECT_EQ(Wallet::GetItemCount("vip"), 1);
  EXPECT_EQ(Events("Cofferton_Buy"), std::vector<std::string>{}) << "a restore is silent";
  EXPECT_EQ(Events("Cofferton_Earn"), std::vector<std::string>{});
  EXPECT_NE(Committed("wallet_inventory").find("\"noads\", 1"), std::string::npos) << "and saved";

  // Owned already: nothing more. An expired subscription goes back to 0.
  Shop().SetSubscriptionRemaining("vip", -60);
  EXPECT_TRUE(Await(Cofferton::Restore()).ok);
  EXPECT_EQ(Wallet::GetItemCount("noads"), 1);
  EXPECT_EQ(Wallet::GetItemCount("vip"), 0);
  EXPECT_TRUE(t->log().Contains("IAPHelper.RestoreSubscriptionType:: vip has expired"));

  Shop().restoreAnswers().Push(RestoreAnswer::Fail());
  EXPECT_EQ(Await(Cofferton::Restore()).reason, Reason::FailRestoreTransactions);
  t->SetFrameDelta(0.25);
  Shop().restoreAnswers().Push(RestoreAnswer::Silent());
  EXPECT_EQ(Await(Cofferton::Restore(), 70).reason, Reason::Unknown) << "no answer in 60 s";
  EXPECT_EQ(Events("Cofferton_Restore").back(), "Cofferton_Restore/7/fail,Unknown");
}

// Bought on this install (the ledger has it paid) or not, a restore asks the store
// whether the subscription still runs.
TEST_F(PurchaseFlowTest, ARestoreChecksASubscriptionBoughtHereAgainstTheStore) {
  RunOn(platform::StoreType::GoogleStore, engine::RuntimePlatform::Android);
  StartStore();
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  const auto vip = Buy("vip");
  ASSERT_TRUE(PurchaseLedger::Pay(vip.orderKey));
  ASSERT_EQ(Wallet::GetItemCount("vip"), 1);
  struct Case {
    const char* name;
    int64_t remainingSeconds;
    int32_t held;
  };
  const Case cases[] = {
      {"still running", 3600, 1},
      {"expired", -60, 0},
      {"no time left", 0, 0},
      {"renewed", 3600, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shop().SetSubscriptionRemaining("vip", c.remainingSeconds);
    EXPECT_TRUE(Await(Cofferton::Restore()).ok);
    EXPECT_EQ(Wallet::GetItemCount("vip"), c.held);
    EXPECT_EQ(Events("Cofferton_Buy").size(), 1u) << "the purchase itself, paid once";
  }
}

// Some stores deliver without an order id. Such an order is paid, kept in the ledger
// under a key made from its product and receipt, and a repeat of it pays nothing.
TEST_F(PurchaseFlowTest, AnOrderWithoutAnOrderIdIsPaidOnceUnderAKeyMadeFromItsReceipt) {
  StartStore();
  Shop().WithholdOrderIds(true);
  t->SetFrameDelta(0.5);
  struct Case {
    const char* name;
    bool late;  // delivered after the purchase call gave up
  };
  const Case cases[] = {{"answered to the purchase call", false}, {"delivered late", true}};
  int32_t coins = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shop().purchaseAnswers().Push(c.late ? PurchaseAnswer::Late() : PurchaseAnswer::Success());
    const auto out = Buy("coin200", 200);
    if (c.late) {
      EXPECT_FALSE(out.ok);
      prefs->failNext = 2;  // neither the record nor the payment reaches the disk: the store keeps the order
      EXPECT_EQ(Shop().DeliverLate(), 1u);
      t->RunFrames(3);
    } else {
      ASSERT_TRUE(out.ok) << out.detailReason;
      EXPECT_EQ(out.transactionId, "") << "the store's own id, as it gave it";
      EXPECT_EQ(out.orderKey.rfind("receipt.coin200.", 0), 0u) << out.orderKey;
      prefs->failNext = 1;  // the payment does not reach the disk: the store keeps the order
      EXPECT_TRUE(PurchaseLedger::Pay(out.orderKey));
    }
    coins += 200;
    EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), coins);
    ASSERT_EQ(Shop().Pending().size(), 1u);
    ASSERT_TRUE(Shop().Redeliver(Shop().Pending()[0].orderId));
    t->RunFrames(3);
    EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), coins) << "the repeat pays nothing";
    EXPECT_TRUE(Shop().Pending().empty()) << "and is finished with the store";
  }
  const auto entries = PurchaseLedger::Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(entries[0].orderId, entries[1].orderId) << "two orders, two keys";
  for (const auto& e : entries) {
    EXPECT_EQ(e.storeOrderId, "");
    EXPECT_TRUE(e.paid);
  }
}

TEST_F(PurchaseFlowTest, ARestoreWhereTheStoreHasNoneIsRefused) {
  StartStore();
  EXPECT_EQ(Await(Cofferton::Restore()).reason, Reason::UnsupportedStoreType) << "the desktop store";
  RunOn(platform::StoreType::AppleStore, engine::RuntimePlatform::LinuxPlayer);
  const auto notRunning = Await(Cofferton::Restore());
  EXPECT_FALSE(notRunning.ok);
  EXPECT_EQ(notRunning.reason, Reason::Unknown) << "an Apple build not running on Apple answers at once";
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Await(Cofferton::Restore()).reason, Reason::NetworkNotReachable);
  EXPECT_EQ(Shop().calls().Count("RestoreTransactions"), 0u);
}

}  // namespace
}  // namespace storetest
