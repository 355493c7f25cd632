// The gift inbox against the login and gift peers, with a small catalogue and a wallet:
// what the player is shown, what is received, what is paid and what stays in the inbox.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/gifts/GiftService.h"
#include "src/platform/InstanceSlot.h"
#include "src/account/gift/Backend.h"
#include "src/account/gift/BellhavenConfig.h"
#include "src/account/gift/BellhavenHelper.h"
#include "src/account/tests/LoginFixture.h"
#include "src/scene/ScreenLock.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/StoreAnalytics.h"
#include "src/store/Wallet.h"

namespace accounttest {
namespace {

using account::gift::BellhavenHelper;
using R = account::gift::DefaultReceiveItemsResult;
using Gift = peer::GiftService::Gift;
using SvcModule::Core::ScreenLock;
using store::Wallet;

// "pack" pays one drill and three bombs.
constexpr const char* kCatalogue = R"({
  "inventoryItems": [
    {"id": "coin", "consumable": true}, {"id": "drill", "consumable": true}, {"id": "bomb", "consumable": true}
  ],
  "shopItems": [
    {"id": "pack", "price": "1.99", "rewards": [{"itemId": "drill", "count": 1}, {"itemId": "bomb", "count": 3}]}
  ]
})";

// Adds a gift peer, a catalogue and a wallet to the login fixture. Tests drive the flow with
// Start, then Answer when an alert is up or Finish when not, and compare alerts and saves with the
// counts Start recorded.
class GiftInboxTest : public LoginTest {
 protected:
  GiftInboxTest() : gifts(peer.Add<peer::GiftService>(login)) {
    timeOutSec = 2;
    // The text begins with a comma because it is spliced after other members of a JSON object. Its
    // two-second time-out keeps the case with the hanging request short, against the default of
    // 15.
    otherServices = [this](const std::string& root) {
      return R"(, "bellhaven": {"url": ")" + root + gifts.root() + R"(", "timeOutSec": 2})";
    };
  }
  void SetUp() override {
    LoginTest::SetUp();
    std::filesystem::create_directories(assets.root() + "/settings");
    assets.Write("settings/CoffertonScriptable.json", kCatalogue);
    // The reset has to come before AfterAssembliesLoaded: it unsubscribes, so the other way round
    // the tests would run without following environment changes.
    ResetGifts();
    account::gift::BellhavenConfig::AfterAssembliesLoaded();
    // Stored settings that count their saves.
    app->app().Service<engine::PrefsService>().SetStore(prefs);
    catalogue = std::make_shared<store::CoffertonInstance>();
    // Needs the file written above; the slot and the wallet then get a raw pointer to this object,
    // which the `catalogue` member keeps alive.
    catalogue->LoadCatalogue();
    platform::InstanceSlot<store::CoffertonInstance>::Set(catalogue.get());
    Wallet::SetCurrent(std::make_shared<store::WalletInstance>(catalogue.get()));
    Wallet::current()->Load();
    store::StoreAnalytics::logItem = [this](store::StoreAnalytics::ItemFlow, const std::string& id, int32_t count,
                                            int32_t, const std::string&, const std::string& where, float) {
      flows.push_back(id + " " + std::to_string(count) + " " + where);
    };
  }
  void TearDown() override {
    // The analytics hook is static and captures `this`, so it must be gone before the fixture is
    // destroyed.
    store::StoreAnalytics::Unbind();
    LoginTest::TearDown();
    ResetGifts();
  }
  // The settings live in function-local statics, which otherwise last into the next test of the
  // same process, so this runs on both sides of a test.
  static void ResetGifts() {
    account::gift::Backend::ResetForTesting();
    account::gift::BellhavenConfig::ResetForTesting();
  }

  void LogIn() {
    StartUp();
    ASSERT_TRUE(VantorHelper::IsReady());
    // Give and InboxIds address this user, so gifts meant for the logged-in player are given after
    // this.
    me = VantorHelper::UserId().value_or("");
  }
  std::string Give(const std::string& type, const std::string& itemId, const std::string& name, int64_t count) {
    return gifts.AddGift(me, Gift{"", type, itemId, name, count});
  }

  // Starts the default flow and runs until it ends or shows its alert.
  engine::Task<R> Start() {
    // Taken before the call, since the flow may get as far as its alert without waiting; alerts
    // pile up over several runs in one test, so only the difference counts.
    alertsBefore = device->alerts.size();
    commitsBefore = prefs->commits;
    auto flow = BellhavenHelper::ShowDefaultReceiveItemsPopup();
    EXPECT_TRUE(Until([&] { return flow.IsCompleted() || device->alerts.size() > alertsBefore; }));
    return flow;
  }
  R Finish(engine::Task<R>& flow) {
    EXPECT_TRUE(LoginTest::Finish(flow));
    // A flow that was cancelled or threw has no result to read, so it is given as ReceiveItemFail.
    return flow.IsCompletedSuccessfully() ? flow.Result() : R::ReceiveItemFail;
  }
  // Answers the alert the flow shows and runs the flow to its end.
  R Answer(engine::Task<R>& flow, bool receive) {
    EXPECT_EQ(device->alerts.size(), alertsBefore + 1) << "one alert";
    // Without a new alert, back() would be an earlier run's alert or, with none at all, undefined.
    if (device->alerts.size() <= alertsBefore) return Finish(flow);
    device->alerts.back().callback(receive);
    return Finish(flow);
  }
  R Run() {
    auto flow = Start();
    return Finish(flow);
  }
  bool ShownAlert() const { return device->alerts.size() > alertsBefore; }
  int Saves() const { return prefs->commits - commitsBefore; }

  // The gift peer's requests by path end, in order.
  std::vector<std::string> GiftPaths() {
    std::vector<std::string> out;
    // A path ending in "/LoadItems" becomes "LoadItems", which leaves the service's root out of
    // the comparisons.
    for (const auto& r : gifts.requests().All()) out.push_back(r.path.substr(r.path.rfind('/') + 1));
    return out;
  }
  std::vector<std::string> ReceiptIds() {
    // Gives the ids of the first receipt request recorded, or an empty list when none was sent.
    for (const auto& r : gifts.requests().All())
      if (r.path == gifts.root() + "/ReceiveMultipleItems")
        return nlohmann::json::parse(r.body).at("itemIds").get<std::vector<std::string>>();
    return {};
  }
  std::vector<std::string> InboxIds() {
    std::vector<std::string> out;
    for (const auto& g : gifts.Inbox(me)) out.push_back(g.id);
    return out;
  }

  peer::GiftService& gifts;
  std::shared_ptr<engine::MemoryPrefsStore> prefs = std::make_shared<engine::MemoryPrefsStore>();
  std::shared_ptr<store::CoffertonInstance> catalogue;
  std::string me;
  size_t alertsBefore = 0;
  int commitsBefore = 0;
  std::vector<std::string> flows;  // item flows: "id count where"
};

TEST_F(GiftInboxTest, PayableGiftsAreListedReceivedTogetherAndPaidOnce) {
  LogIn();
  const std::string coins = Give("inventory", "coin", "Coins", 100);
  const std::string pack = Give("shop", "pack", "Starter pack", 2);
  // Neither "inventory" nor "shop", so Payable drops it and it has no line in the alert.
  const std::string badge = Give("badge", "gold", "Gold badge", 1);

  auto flow = Start();
  ASSERT_TRUE(ShownAlert());
  const auto& alert = device->alerts.back();
  EXPECT_EQ(alert.title, "Receive Items");
  EXPECT_EQ(alert.message, "- [inventory] Coins : 100\n- [shop] Starter pack : 2\n");
  EXPECT_EQ(alert.positiveButton, "receive");
  EXPECT_EQ(alert.negativeButton, "");
  EXPECT_TRUE(ScreenLock::IsLock()) << "the lock stays while the alert is up";
  EXPECT_EQ(Saves(), 0);

  EXPECT_EQ(Answer(flow, true), R::Success);
  EXPECT_EQ(GiftPaths(), (std::vector<std::string>{"LoadItems", "ReceiveMultipleItems"}));
  EXPECT_EQ(ReceiptIds(), (std::vector<std::string>{coins, pack}));
  EXPECT_EQ(Wallet::GetItemCount("coin"), 100);
  EXPECT_EQ(Wallet::GetItemCount("drill"), 2) << "the shop item's rewards, twice";
  EXPECT_EQ(Wallet::GetItemCount("bomb"), 6);
  // Two packs are within kGainsOneByOne, so each is a separate gain and its rewards show up twice
  // rather than once as 2 and 6.
  EXPECT_EQ(flows, (std::vector<std::string>{"coin 100 bellhaven", "drill 1 bellhaven", "bomb 3 bellhaven",
                                             "drill 1 bellhaven", "bomb 3 bellhaven"}));
  EXPECT_EQ(Saves(), 1) << "the wallet is saved once";
  EXPECT_EQ(std::get<std::string>(prefs->committed.at(store::WalletInstance::kStoredKey)),
            R"(["coin", 100, "drill", 2, "bomb", 6])");
  EXPECT_FALSE(ScreenLock::IsLock());
  EXPECT_EQ(InboxIds(), (std::vector<std::string>{badge})) << "the gift that cannot be paid stays";
  EXPECT_TRUE(app->log().Contains("not support type : badge"));

  // The next start finds only that gift: nothing to offer, nothing received.
  EXPECT_EQ(Run(), R::ReceiveItemFail);
  EXPECT_FALSE(ShownAlert());
  EXPECT_EQ(GiftPaths().back(), "LoadItems");
  EXPECT_EQ(Wallet::GetItemCount("coin"), 100);
}

TEST_F(GiftInboxTest, WithoutALogInNothingIsAskedAndTheCallersLockStays) {
  login.controls().FailNext(100, 503);
  StartUp();
  // Lifted only after the start-up has failed, so from here the missing log-in, not a failing
  // peer, is what stops the run.
  login.controls().Reset();
  ASSERT_FALSE(VantorHelper::IsReady());
  Give("inventory", "coin", "Coins", 5);
  for (const bool callerLocks : {false, true}) {
    SCOPED_TRACE(callerLocks ? "the caller holds the lock" : "no lock held");
    if (callerLocks) ScreenLock::Lock(true);
    EXPECT_EQ(Run(), R::LoadItemFail);
    EXPECT_FALSE(ShownAlert());
    EXPECT_EQ(ScreenLock::IsLock(), callerLocks);
  }
  ScreenLock::Unlock();
  EXPECT_TRUE(GiftPaths().empty());
}

TEST_F(GiftInboxTest, AnEmptyInboxShowsNoAlertAndASecondRunFindsItEmpty) {
  LogIn();
  for (const bool callerLocks : {false, true}) {
    SCOPED_TRACE(callerLocks ? "the caller holds the lock" : "no lock held");
    if (callerLocks) ScreenLock::Lock(true);
    EXPECT_EQ(Run(), R::Empty);
    EXPECT_FALSE(ShownAlert());
    EXPECT_EQ(ScreenLock::IsLock(), callerLocks);

    Give("inventory", "coin", "Coins", 5);
    auto flow = Start();
    EXPECT_EQ(Answer(flow, true), R::Success);
    EXPECT_EQ(ScreenLock::IsLock(), callerLocks);
    // The confirmed receipt emptied the inbox, so the gift is not offered or paid twice.
    EXPECT_EQ(Run(), R::Empty);
    EXPECT_FALSE(ShownAlert());
    ScreenLock::Unlock();
  }
  EXPECT_EQ(Wallet::GetItemCount("coin"), 10);
}

// A gift that cannot be paid in full now is neither offered nor received: receiving it
// would take it from the player for nothing, or pay what it must not.
TEST_F(GiftInboxTest, GiftsThatCannotBePaidStayInTheInbox) {
  LogIn();
  struct Case {
    const char* what;
    Gift gift;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"an unknown type", {"", "badge", "coin", "Badge", 1}, "not support type : badge"},
      {"an unknown shop item", {"", "shop", "nothing", "Nothing", 1}, "wrong itemId (shop item) : nothing"},
      {"no inventory item", {"", "inventory", "", "Blank", 1}, "wrong itemId (inventory item)"},
      {"a count of 0", {"", "inventory", "coin", "Coins", 0}, "item count out of range : 0"},
      {"a negative count", {"", "inventory", "coin", "Coins", -50}, "item count out of range : -50"},
  };
  int paid = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared so that the text looked for below must come from this case.
    app->log().Clear();
    const std::string bad = gifts.AddGift(me, c.gift);
    // A payable gift beside the bad one shows that one refusal does not hold up the rest.
    const std::string good = Give("inventory", "coin", "Coins", 999);
    auto flow = Start();
    ASSERT_TRUE(ShownAlert());
    EXPECT_EQ(device->alerts.back().message, "- [inventory] Coins : 999\n");
    EXPECT_EQ(Answer(flow, true), R::Success);
    // The wallet lasts through all cases: 999, then 1998, up to 4995 after the fifth.
    paid += 999;
    EXPECT_EQ(gifts.Received(me).back().id, good);
    EXPECT_EQ(InboxIds(), (std::vector<std::string>{bad}));
    EXPECT_TRUE(app->log().Contains(c.logged));
    EXPECT_EQ(Wallet::GetItemCount("coin"), paid);
    EXPECT_EQ(Wallet::GetItemCount("drill"), 0);
    // Out of the way of the next case: the peer's own receipt of the refused gift.
    auto cleared = BellhavenHelper::ReceiveItem(bad);
    // ReceiveItem does not look at the gift's contents, so it can clear one the flow refuses. The
    // base Finish is named because the fixture's own takes only a Task<R>.
    ASSERT_TRUE(LoginTest::Finish(cleared));
    EXPECT_TRUE(cleared.Result());
  }
}

TEST_F(GiftInboxTest, WithoutAWalletNothingIsReceived) {
  LogIn();
  Give("inventory", "coin", "Coins", 100);
  // Done after the log-in, so the run gets through the inbox request and stops at the wallet
  // check.
  Wallet::SetCurrent(nullptr);
  EXPECT_EQ(Run(), R::ReceiveItemFail);
  EXPECT_FALSE(ShownAlert());
  // The receipt is not sent: once confirmed, the gift would be gone with no wallet to hold it.
  EXPECT_EQ(GiftPaths(), (std::vector<std::string>{"LoadItems"}));
  EXPECT_EQ(InboxIds().size(), 1u);
}

// A receipt the service does not confirm pays nothing; the wallet and the inbox stay as
// they were.
TEST_F(GiftInboxTest, AReceiptNotConfirmedPaysNothing) {
  LogIn();
  struct Case {
    const char* what;
    bool receive;
    std::function<void()> fault;  // put on the receipt request
    R result;
  };
  auto answer = [this](int status, std::string body) {
    // `status` and `body` are copied into the returned function, which runs later, when the case
    // calls `fault`.
    return [this, status, body] { gifts.controls().FailNext(1, status, body); };
  };
  // The 500 carries a body that says "success", so the status alone has to make it fail; the last
  // case ends by the two-second time-out.
  const std::vector<Case> cases = {
      {"the player cancels", false, [] {}, R::UserCancelled},
      {"a refusal", true, answer(200, R"({"result":"failure","reason":"already received"})"), R::ReceiveItemFail},
      {"a 500", true, answer(500, R"({"result":"success","reason":""})"), R::ReceiveItemFail},
      {"a reply that is not JSON", true, answer(200, "<html>busy</html>"), R::ReceiveItemFail},
      {"no answer in time", true, [this] { gifts.controls().HangNext(1); }, R::ReceiveItemFail},
  };
  Give("inventory", "coin", "Coins", 100);
  Give("shop", "pack", "Pack", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gifts.requests().Clear();
    auto flow = Start();
    ASSERT_TRUE(ShownAlert());
    // Armed only now that the inbox has been loaded; set before Start, it would hit LoadItems
    // instead of the receipt.
    c.fault();
    EXPECT_EQ(Answer(flow, c.receive), c.result);
    EXPECT_EQ(GiftPaths().size(), c.receive ? 2u : 1u) << "a receipt only when the player accepts";
    EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
    EXPECT_EQ(Wallet::GetItemCount("drill"), 0);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(InboxIds().size(), 2u);
    EXPECT_FALSE(ScreenLock::IsLock());
  }
}

TEST_F(GiftInboxTest, AnExpiredSessionEndsTheRunAndTellsTheLoginClient) {
  LogIn();
  Give("inventory", "coin", "Coins", 100);
  // Expired on the service side only: the client has logged in already and learns of it during the
  // run.
  login.ExpireSessions();
  EXPECT_EQ(Run(), R::LoadItemFail);
  EXPECT_EQ(expirations, 1);
  EXPECT_EQ(VantorHelper::CurrentState(), LoginState::SessionExpired);
  EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
}

TEST_F(GiftInboxTest, TheSettingsFollowTheEnvironmentWhileTheTransportKeepsItsRoot) {
  LogIn();
  // This run makes the transport take its root from the first environment, before the switch
  // below.
  EXPECT_EQ(Run(), R::Empty);
  WriteConfig(peer.baseUrl(), "http://127.0.0.1:1");
  SvcBQConfig::ConfigManager::ResetForTesting();
  // Subscribes again after the manager's reset, so that the change made next reaches the settings.
  account::gift::BellhavenConfig::AfterAssembliesLoaded();
  SvcBQConfig::ConfigManager::SetTargetEnvironment(SvcBQConfig::Environment::Staging);
  EXPECT_EQ(account::gift::BellhavenConfig::Url(), "http://127.0.0.1:1" + gifts.root());

  Give("inventory", "coin", "Coins", 100);
  auto flow = Start();
  EXPECT_EQ(Answer(flow, true), R::Success) << "still the first root";
  // One LoadItems from the empty run, then LoadItems and the receipt of this one.
  EXPECT_EQ(GiftPaths().size(), 3u);
  EXPECT_EQ(gifts.requests().All().back().Header("apiKey"), VantorHelper::SessionKey());
}

// The service says no only with "failure": any other result text lists and confirms.
TEST_F(GiftInboxTest, EveryResultButFailureIsTheServicesYes) {
  LogIn();
  struct Case {
    const char* what;
    std::string loaded;    // the result text of the inbox reply
    std::string received;  // the whole receipt reply
    R result;
    int32_t coins;  // paid by this case
  };
  // The reply "{}" leaves `result` at its default, an empty text, which Succeeded takes as a yes.
  const std::vector<Case> cases = {
      {"success", "success", R"({"result":"success","reason":""})", R::Success, 5},
      {"ok", "ok", R"({"result":"ok","reason":""})", R::Success, 5},
      {"an empty result", "", R"({"result":"","reason":""})", R::Success, 5},
      {"no result at all", "", "{}", R::Success, 5},
      {"a refused receipt", "ok", R"({"result":"failure","reason":"no"})", R::ReceiveItemFail, 0},
      {"a refused inbox", "failure", "", R::LoadItemFail, 0},
  };
  int32_t paid = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = Give("inventory", "coin", "Coins", 5);
    // The additional braces around the gift make `items` an array of one object, the form
    // LoadItemsResult reads.
    const nlohmann::json inbox = {{"result", c.loaded},
                                  {"reason", ""},
                                  {"items", {{{"_id", id}, {"type", "inventory"}, {"itemId", "coin"},
                                              {"itemName", "Coins"}, {"itemCount", 5}}}}};
    // Despite its name, FailNext serves the given reply, here with status 200, in place of the
    // peer's own.
    gifts.controls().FailNext(1, 200, inbox.dump());
    auto flow = Start();
    // A refused inbox ends the flow before an alert, so there is nothing to answer and `received`
    // goes unused.
    if (c.result == R::LoadItemFail) {
      EXPECT_FALSE(ShownAlert());
      EXPECT_EQ(Finish(flow), c.result);
    } else {
      ASSERT_TRUE(ShownAlert());
      EXPECT_EQ(device->alerts.back().message, "- [inventory] Coins : 5\n");
      // Set after the inbox reply has been used up, so it lands on the receipt.
      gifts.controls().FailNext(1, 200, c.received);
      EXPECT_EQ(Answer(flow, true), c.result);
    }
    // Refused cases add 0, so the total goes 5, 10, 15, 20 and stays at 20.
    paid += c.coins;
    EXPECT_EQ(Wallet::GetItemCount("coin"), paid);
    // The peer's own receipt, out of the way of the next case.
    auto cleared = BellhavenHelper::ReceiveItem(id);
    ASSERT_TRUE(LoginTest::Finish(cleared));
  }
}

// No count is too large to pay: the wallet stops at its largest finite count, and the
// unlimited count of an item makes it unlimited.
TEST_F(GiftInboxTest, LargeGiftsAreListedAndPaid) {
  LogIn();
  struct Case {
    const char* what;
    Gift gift;
    std::string line;
    std::vector<std::pair<std::string, int32_t>> held;  // after the case
  };
  // As a wallet count this value means unlimited; one less is the largest finite count.
  constexpr int32_t kMax = 2147483647;
  // The cases build on one wallet, so their order matters. 1000 packs are above kGainsOneByOne and
  // pay as one gain of 1000 drills and 3000 bombs. The largest pack count then takes both to the
  // finite limit, and the 5000 coins already held push the next coin gift past it.
  const std::vector<Case> cases = {
      {"5,000 coins", {"", "inventory", "coin", "Coins", 5000}, "- [inventory] Coins : 5000\n", {{"coin", 5000}}},
      {"a shop item 1,000 times", {"", "shop", "pack", "Pack", 1000}, "- [shop] Pack : 1000\n",
       {{"drill", 1000}, {"bomb", 3000}}},
      {"a shop item the largest number of times", {"", "shop", "pack", "Pack", kMax}, "- [shop] Pack : 2147483647\n",
       {{"drill", kMax - 1}, {"bomb", kMax - 1}}},
      {"coins past the largest finite count", {"", "inventory", "coin", "Coins", kMax - 1},
       "- [inventory] Coins : 2147483646\n", {{"coin", kMax - 1}}},
      {"the unlimited count", {"", "inventory", "drill", "Drill", kMax}, "- [inventory] Drill : 2147483647\n",
       {{"drill", kMax}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = gifts.AddGift(me, c.gift);
    auto flow = Start();
    ASSERT_TRUE(ShownAlert());
    EXPECT_EQ(device->alerts.back().message, c.line);
    EXPECT_EQ(Answer(flow, true), R::Success);
    EXPECT_TRUE(InboxIds().empty());
    for (const auto& [item, count] : c.held) EXPECT_EQ(Wallet::GetItemCount(item), count) << item;
  }
}

}  // namespace
}  // namespace accounttest
