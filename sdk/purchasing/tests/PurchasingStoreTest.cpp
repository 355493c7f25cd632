#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/task/TaskService.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "sdk/purchasing/PriceList.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "sdk/purchasing/StoreController.h"
#include "sdk/purchasing/StoreExtensions.h"
#include "sdk/purchasing/StoreSheet.h"

namespace {

namespace fs = std::filesystem;
using namespace sdk::purchasing;

// What an app hears from the store, as text; it answers deliveries as told.
class Recorder final : public IStoreListener {
 public:
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  std::vector<std::string> heard;
  StoreController* controller = nullptr;

  void OnInitializeFailed(InitializationFailureReason r) override { heard.push_back(std::string("start failed ") + ReasonName(r)); }
  void OnInitializeFailed(InitializationFailureReason r, const std::string& m) override {
    heard.push_back(std::string("start failed ") + ReasonName(r) + ": " + m);
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
    heard.push_back(args.purchasedProduct ? "delivered " + args.purchasedProduct->definition.id + " " +
                                                args.purchasedProduct->transactionID
                                          : std::string("delivered nothing"));
    return answer;
  }
  void OnPurchaseFailed(const std::optional<Product>& p, PurchaseFailureReason r) override {
    heard.push_back("failed " + (p ? p->definition.id : std::string("?")) + " " + ReasonName(r));
  }
  void OnInitialized(StoreController& c, StoreExtensions&) override {
    controller = &c;
    heard.push_back("started");
  }
};

class PurchasingStoreTest : public ::testing::Test {
 protected:
  PurchasingStoreTest() : dir(fs::temp_directory_path() / ("ninefold-purchasing-" + std::to_string(getpid()))) {
    fs::create_directories(dir);
    t.app().Service<engine::TaskService>();
  }
  ~PurchasingStoreTest() override { fs::remove_all(dir); }

  // A start of `store` on the test's book, as a new run of the app would make it.
  void Start(PurchasingStore& store) {
    store.SetDataFile((dir / "book.json").string());
    auto builder = ConfigurationBuilder::Instance();
    builder.AddProduct("coin200", ProductType::Consumable, {{"GooglePlay", "com.game.coin200"}})
        .AddProduct("noads", ProductType::NonConsumable)
        .AddProduct("vip", ProductType::Subscription);
    store.Initialize(app, builder);
    t.RunFrames(2);
  }
  std::vector<std::string> Heard() {
    t.RunFrames(2);
    return std::exchange(app->heard, {});
  }

  fs::path dir;
  engine::test::TestApp t;
  std::shared_ptr<Recorder> app = std::make_shared<Recorder>();
};

TEST_F(PurchasingStoreTest, AChargedPurchaseStaysInTheStoresBookUntilConfirmedAndComesBackAtEveryStart) {
  {
    PurchasingStore store;
    store.SetPrice("com.game.coin200", {4.99, "$4.99", "USD"});
    Start(store);
    EXPECT_EQ(Heard(), std::vector<std::string>{"started"});
    EXPECT_EQ(store.WithID("coin200")->metadata.localizedPriceString, "$4.99");
    EXPECT_EQ(store.WithStoreSpecificID("com.game.coin200")->definition.id, "coin200");
    EXPECT_EQ(store.WithID("noads")->metadata.isoCurrencyCode, "USD") << "unpriced products sell for USD 0.99";
    store.purchaseAnswers().Push(PurchaseAnswer::Success());
    store.purchaseAnswers().Push(PurchaseAnswer::Success());
    store.InitiatePurchase("coin200");
    store.InitiatePurchase("noads");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"delivered coin200 SIM.00000001", "delivered noads SIM.00000002"}));
    EXPECT_EQ(store.WithID("coin200")->transactionID, "SIM.00000001");
    EXPECT_NE(store.WithID("coin200")->receipt.find("SIM.00000001"), std::string::npos);
  }  // the app is killed before it confirmed either

  PurchasingStore next;
  Start(next);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"started", "delivered coin200 SIM.00000001", "delivered noads SIM.00000002"}));
  Product coin = *next.WithID("coin200");
  coin.transactionID = "SIM.00000001";
  next.ConfirmPendingPurchase(coin);
  app->answer = PurchaseProcessingResult::Complete;
  next.purchaseAnswers().Push(PurchaseAnswer::Success());
  next.InitiatePurchase("coin200");
  EXPECT_EQ(Heard(), std::vector<std::string>{"delivered coin200 SIM.00000003"});
  ASSERT_EQ(next.Pending().size(), 1u) << "a Complete answer finishes at once";
  EXPECT_EQ(next.Pending()[0].orderId, "SIM.00000002");

  PurchasingStore third;
  Start(third);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"started", "delivered noads SIM.00000002"}));
  EXPECT_TRUE(third.Pending().empty()) << "finished by the Complete answer to its delivery";
  ASSERT_EQ(third.Owned().size(), 1u) << "the non-consumable stays owned";
}

TEST_F(PurchasingStoreTest, EachScriptedOutcomeReachesTheListenerAsAStoreWouldSayIt) {
  PurchasingStore store;
  store.initAnswers().Push(InitAnswer::Fail(InitializationFailureReason::AppNotKnown, "unknown app"));
  store.initAnswers().Push(InitAnswer::Fail(InitializationFailureReason::NoProductsAvailable));
  store.initAnswers().Push(InitAnswer::Silent());
  Start(store);
  Start(store);
  Start(store);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"start failed AppNotKnown: unknown app", "start failed NoProductsAvailable"}));
  store.InitiatePurchase("coin200");
  EXPECT_EQ(Heard(), std::vector<std::string>{"failed ? PurchasingUnavailable"}) << "before a start";
  Start(store);
  EXPECT_EQ(Heard(), std::vector<std::string>{"started"});

  store.purchaseAnswers().Push(PurchaseAnswer::Cancel());
  store.purchaseAnswers().Push(PurchaseAnswer::Fail(PurchaseFailureReason::PaymentDeclined, "card refused"));
  store.purchaseAnswers().Push(PurchaseAnswer::NoProduct());
  store.purchaseAnswers().Push(PurchaseAnswer::Silent());
  store.purchaseAnswers().Push(PurchaseAnswer::Late());
  for (int i = 0; i < 5; ++i) store.InitiatePurchase("coin200");
  store.InitiatePurchase("gold");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"failed coin200 UserCancelled", "failed coin200 PaymentDeclined",
                                               "delivered nothing", "failed ? ProductUnavailable"}));
  EXPECT_EQ(store.GetLastPurchaseFailureDescription().message, "the store sells no gold");
  EXPECT_EQ(store.Pending().size(), 1u) << "the late one is charged";
  EXPECT_EQ(store.DeliverLate(), 1u);
  EXPECT_EQ(Heard(), std::vector<std::string>{"delivered coin200 SIM.00000001"});
}

TEST_F(PurchasingStoreTest, ARestoreDeliversWhatIsOwnedThenItsCompletion) {
  PurchasingStore store;
  app->answer = PurchaseProcessingResult::Complete;
  Start(store);
  store.purchaseAnswers().SetDefault(PurchaseAnswer::Success());
  store.InitiatePurchase("coin200");
  store.InitiatePurchase("noads");
  store.InitiatePurchase("vip");
  Heard();
  std::vector<bool> done;
  store.extensions().GooglePlay().RestoreTransactions([&](bool ok) { done.push_back(ok); });
  EXPECT_EQ(Heard(), (std::vector<std::string>{"delivered noads SIM.00000002", "delivered vip SIM.00000003"}));
  EXPECT_EQ(done, std::vector<bool>{true});
  const auto info = SubscriptionManager(*store.WithID("vip"), "").getSubscriptionInfo();
  EXPECT_EQ(info.isExpired(), SubscriptionResult::False);
  EXPECT_NEAR(static_cast<double>(info.getRemainingTime()), PurchasingStore::kSubscriptionSeconds, 2);

  store.restoreAnswers().Push(RestoreAnswer::Fail());
  store.restoreAnswers().Push(RestoreAnswer::Silent());
  store.extensions().Apple().RestoreTransactions([&](bool ok) { done.push_back(ok); });
  store.extensions().Apple().RestoreTransactions([&](bool ok) { done.push_back(ok); });
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(done, (std::vector<bool>{true, false}));
}

TEST_F(PurchasingStoreTest, ABookThatCannotBeReadIsMovedAsideAndTheStoreStartsEmpty) {
  std::ofstream(dir / "book.json") << "{\"nextOrder\": 4, \"pending\": [{\"orderId\": 7}]}";
  PurchasingStore store;
  Start(store);
  EXPECT_TRUE(t.log().Contains("the store's book cannot be read"));
  EXPECT_TRUE(fs::exists(dir / "book.json.unreadable"));
  EXPECT_TRUE(store.Pending().empty());
  store.purchaseAnswers().Push(PurchaseAnswer::Success());
  store.InitiatePurchase("coin200");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"started", "delivered coin200 SIM.00000001"}));
}

// The sheet in place of the phone store's own: it says nothing is charged, and the
// player's tap decides.
TEST_F(PurchasingStoreTest, ThePretendSheetSaysNothingIsChargedAndAnswersThePlayersTap) {
  PurchasingStore store;
  store.SetPrice("coin200", {4.99, "$4.99", "USD"});
  Start(store);
  Heard();
  store.InitiatePurchase("coin200");
  t.RunFrames(1);
  ASSERT_TRUE(StoreSheet::IsShown());
  engine::HeadlessRenderer renderer(t.app());
  if (renderer.ok()) {
    const std::string shot = (dir / "sheet.png").string();
    EXPECT_TRUE(t.app().Screenshot(shot));
    if (const char* keep = std::getenv("NINEFOLD_KEEP_SHOTS")) fs::copy_file(shot, std::string(keep) + "/store-sheet.png", fs::copy_options::overwrite_existing);
  }
  // A tap beside the buttons is swallowed by the curtain.
  ASSERT_TRUE(engine::test::TapWorld(t, StoreSheet::ButtonPoint(true) + engine::Vec3{0, 2.5f, 0}, StoreSheet::camera()));
  EXPECT_TRUE(StoreSheet::IsShown());
  EXPECT_TRUE(Heard().empty());
  ASSERT_TRUE(engine::test::TapWorld(t, StoreSheet::ButtonPoint(false), StoreSheet::camera()));
  EXPECT_EQ(Heard(), std::vector<std::string>{"failed coin200 UserCancelled"});
  EXPECT_FALSE(StoreSheet::IsShown());

  store.InitiatePurchase("coin200");
  t.RunFrames(1);
  ASSERT_TRUE(engine::test::TapWorld(t, StoreSheet::ButtonPoint(true), StoreSheet::camera()));
  EXPECT_EQ(Heard(), std::vector<std::string>{"delivered coin200 SIM.00000001"});
  EXPECT_EQ(store.Pending().size(), 1u);
}

// The store's own list prices every product the game sells, on the store's tiers, at what
// the catalogue says it costs, under its title; a bigger coin pack costs more and gives
// more coins per dollar. A scripted price still wins, and an unlisted product sells at the
// lowest tier under its id.
TEST_F(PurchasingStoreTest, TheStoresListGivesEachProductItsTitleAndItsOwnPrice) {
  std::ifstream file(std::string(NINEFOLD_SOURCE_DIR) + "/assets/settings/CoffertonScriptable.json");
  const auto catalogue = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(catalogue.is_object());
  auto builder = ConfigurationBuilder::Instance();
  std::map<int, double> coinPacks;  // coins -> dollars
  for (const auto& item : catalogue["shopItems"]) builder.AddProduct(item["id"].get<std::string>(), ProductType::Consumable);
  builder.AddProduct("unlisted", ProductType::Consumable);
  PurchasingStore store;
  store.SetPrice("coin200", {5.49, "$5.49", "USD"});
  store.SetDataFile((dir / "book.json").string());
  store.Initialize(app, builder);
  t.RunFrames(2);
  const auto& tiers = PriceList::Tiers();
  for (const auto& item : catalogue["shopItems"]) {
    const std::string id = item["id"];
    SCOPED_TRACE(id);
    const std::optional<Listing> listed = PriceList::Find(id);
    ASSERT_TRUE(listed);
    const std::optional<Product> p = store.WithID(id);
    ASSERT_TRUE(p);
    EXPECT_NE(p->metadata.localizedTitle, id);
    EXPECT_FALSE(p->metadata.localizedTitle.empty());
    EXPECT_EQ(listed->dollars, std::stod(item["price"].get<std::string>())) << "the store agrees with the catalogue";
    EXPECT_NE(std::find(tiers.begin(), tiers.end(), listed->dollars), tiers.end()) << "a tier of the store";
    if (id == "coin200") {
      EXPECT_EQ(p->metadata.localizedPriceString, "$5.49") << "a scripted price wins";
      continue;
    }
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", listed->dollars);
    EXPECT_EQ(p->metadata.localizedPriceString, text);
    EXPECT_EQ(p->metadata.localizedPrice, listed->dollars);
    EXPECT_EQ(p->metadata.isoCurrencyCode, "USD");
    if (item["rewards"].size() == 1 && item["rewards"][0]["itemId"] == "jewelcoin" && id.rfind("coin", 0) == 0)
      coinPacks[item["rewards"][0]["count"].get<int>()] = listed->dollars;
  }
  ASSERT_GE(coinPacks.size(), 3u);
  for (auto it = std::next(coinPacks.begin()); it != coinPacks.end(); ++it) {
    const auto& [coins, dollars] = *it;
    const auto& [fewer, cheaper] = *std::prev(it);
    EXPECT_GT(dollars, cheaper) << coins << " coins";
    EXPECT_GT(coins / dollars, fewer / cheaper) << coins << " coins give more per dollar";
  }
  EXPECT_EQ(store.WithID("unlisted")->metadata.localizedTitle, "unlisted");
  EXPECT_EQ(store.WithID("unlisted")->metadata.localizedPriceString, "$0.99");
}

}  // namespace
