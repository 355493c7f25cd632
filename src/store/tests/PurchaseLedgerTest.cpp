#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "sdk/purchasing/PurchaseBook.h"
#include "src/store/Cofferton.h"
#include "src/store/PurchaseLedger.h"
#include "src/store/tests/StoreFixture.h"

namespace storetest {
namespace {

using sdk::purchasing::PurchaseAnswer;
using store::Cofferton;
using store::PurchaseLedger;
using store::Wallet;

class PurchaseLedgerTest : public StoreFixture {
 protected:
  // A bought order, delivered and recorded but not yet paid.
  std::string Bought(const std::string& productId) {
    Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
    const auto out = Await(Cofferton::Purchase(productId));
    EXPECT_TRUE(out.ok);
    return out.transactionId;
  }
};

TEST_F(PurchaseLedgerTest, APaymentCarriesTheRewardsAndTheMarkInOneSaveBeforeTheStoreHearsOfIt) {
  StartStore();
  std::vector<std::string> paid;
  PurchaseLedger::onPaid().Subscribe([&](std::string item, std::string order) { paid.push_back(item + " " + order); });
  const std::string order = Bought("com.test.trio");
  const int commits = prefs->commits;
  Shop().SetConfirmHook([&](const std::string& confirmed) {
    // By the time the store hears the confirmation, the disk holds the paid wallet.
    EXPECT_EQ(confirmed, order);
    EXPECT_EQ(Committed("wallet_inventory"), R"(["jewelcoin", 50, "item_drill", 3, "booster_bomb", 2])");
    EXPECT_NE(Committed(PurchaseLedger::kEntryPrefix + order).find(R"("paid":true)"), std::string::npos);
  });
  EXPECT_TRUE(PurchaseLedger::Pay(order));
  EXPECT_EQ(prefs->commits - commits, 1) << "three packages, one save";
  EXPECT_EQ(Shop().calls().Count("ConfirmPendingPurchase"), 1u);
  EXPECT_TRUE(Shop().Pending().empty());
  EXPECT_EQ(paid, std::vector<std::string>{"trio " + order});
  EXPECT_EQ(Events("Cofferton_Buy").size(), 3u);

  // Paid once only, whatever asks again.
  EXPECT_TRUE(PurchaseLedger::Pay(order)) << "paid (before)";
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 50);
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_FALSE(PurchaseLedger::Pay("SIM.99999999")) << "an order the store never delivered";
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 50);
}

TEST_F(PurchaseLedgerTest, APaymentThatDidNotReachTheDiskIsNotConfirmedAndARepeatIsNotPaidAgain) {
  StartStore();
  const std::string order = Bought("coin200");
  prefs->failNext = 1;
  EXPECT_TRUE(PurchaseLedger::Pay(order));
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200);
  EXPECT_EQ(Shop().calls().Count("ConfirmPendingPurchase"), 0u);
  ASSERT_EQ(Shop().Pending().size(), 1u) << "the store keeps it";

  // The store delivers it again: the ledger knows it is paid, so it is finished and not paid twice.
  ASSERT_TRUE(Shop().Redeliver(order));
  t->RunFrames(3);
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200);
  EXPECT_TRUE(Shop().Pending().empty());
  EXPECT_EQ(Events("Cofferton_Buy").size(), 1u);
}

TEST_F(PurchaseLedgerTest, AnOrderThatCannotBePaidNowStaysWithTheStore) {
  StartStore();
  const std::string order = Bought("coin200");
  store::WalletInstance* wallet = Wallet::current();
  ASSERT_NE(wallet, nullptr);
  context->shopItems.clear();  // a catalogue that lost the shop item
  EXPECT_FALSE(PurchaseLedger::Pay(order));
  EXPECT_FALSE(PurchaseLedger::Find(order)->paid);
  EXPECT_EQ(Shop().Pending().size(), 1u);
  EXPECT_TRUE(t->log().Contains("cannot be paid now (no shop item coin200)"));
}

// The ledger keeps one stored entry per order: damage costs that entry alone and is
// kept aside, the earlier builds' single text is read into that form, and confirmed
// entries past the kept days go.
TEST_F(PurchaseLedgerTest, EachOrderIsAnEntryOfItsOwnAndDamageCostsOnlyThatOne) {
  using Rows = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    std::function<Rows(int64_t now)> stored;  // settings keys and texts before the start
    std::vector<std::string> entries;         // "order paid confirmed" after the start
    std::vector<std::string> aside;           // the texts kept aside
    int32_t coins;                            // paid at the start
  };
  const std::string old = PurchaseLedger::kStoredKey;
  const std::string row = PurchaseLedger::kEntryPrefix;
  auto entry = [](bool paid, bool confirmed, int64_t at) {
    return nlohmann::json{{"storeOrderId", "S"}, {"shopItemId", "coin200"}, {"paid", paid}, {"confirmed", confirmed}, {"at", at}}
        .dump();
  };
  constexpr int64_t kDay = 24 * 3600;
  const Case cases[] = {
      {"the earlier single text is read",
       [&](int64_t) {
         return Rows{{old, R"([{"orderId":"A","shopItemId":"coin200","paid":true},)"
                           R"({"orderId":"B","shopItemId":"coin200","paid":false}])"}};
       },
       {"A paid confirmed", "B paid unconfirmed"}, {}, 200},
      {"a damaged entry of the earlier text costs only itself",
       [&](int64_t) {
         return Rows{{old, R"([{"orderId":"A","shopItemId":"coin200","paid":true},5,)"
                           R"({"orderId":"C","shopItemId":"coin200","paid":"yes"}])"}};
       },
       {"A paid confirmed"}, {"5", R"({"orderId":"C","paid":"yes","shopItemId":"coin200"})"}, 0},
      {"an earlier text that cannot be read is kept aside, not overwritten",
       [&](int64_t) { return Rows{{old, R"([{"orderId":"A","shop)"}}; }, {}, {R"([{"orderId":"A","shop)"}, 0},
      {"a damaged entry costs only itself",
       [&](int64_t now) { return Rows{{row + "X", "{\"paid\":tr"}, {row + "Y", entry(false, false, now)}}; },
       {"Y paid unconfirmed"}, {"{\"paid\":tr"}, 200},
      {"confirmed entries past the kept days go",
       [&](int64_t now) {
         return Rows{{row + "old", entry(true, true, now - 181 * kDay)},
                     {row + "old.unconfirmed", entry(true, false, now - 181 * kDay)},
                     {row + "recent", entry(true, true, now - 179 * kDay)}};
       },
       {"old.unconfirmed paid unconfirmed", "recent paid confirmed"}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->committed.clear();
    MakeApp();
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(t->app().clock().UtcNow().time_since_epoch()).count();
    for (const auto& [key, text] : c.stored(now)) engine::Prefs::SetString(key, text);
    ASSERT_TRUE(engine::Prefs::Save());
    MakeApp();
    Start();
    std::vector<std::string> entries;
    for (const auto& e : PurchaseLedger::Entries())
      entries.push_back(e.orderId + (e.paid ? " paid" : " unpaid") + (e.confirmed ? " confirmed" : " unconfirmed"));
    EXPECT_EQ(entries, c.entries);
    std::vector<std::string> aside;
    for (int n = 1; engine::Prefs::HasKey(PurchaseLedger::kAsidePrefix + std::to_string(n)); ++n)
      aside.push_back(engine::Prefs::GetString(PurchaseLedger::kAsidePrefix + std::to_string(n)));
    EXPECT_EQ(aside, c.aside);
    if (!c.aside.empty()) {
      EXPECT_TRUE(t->log().Contains("cannot be read; kept under"));
    }
    EXPECT_FALSE(engine::Prefs::HasKey(old)) << "read into the new form once";
    EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), c.coins);
    // What is kept aside stays there through later records and saves.
    EXPECT_TRUE(PurchaseLedger::Record("later", "coin200"));
    MakeApp();
    Start();
    for (size_t n = 0; n < c.aside.size(); ++n)
      EXPECT_EQ(engine::Prefs::GetString(PurchaseLedger::kAsidePrefix + std::to_string(n + 1)), c.aside[n]);
  }
}

// The game is killed (SIGKILL) at the two moments that matter and started again on the
// same settings file and the same store book.
class PurchaseKillTest : public PurchaseLedgerTest {
 protected:
  enum class KillAt { AfterTheStoresSuccess, BetweenTheSaveAndTheConfirm };

  void UseFiles() {
    prefs.reset();
    sqlite = std::make_shared<engine::SqlitePrefsStore>((root / "settings.sqlite").string());
    t->app().Service<engine::PrefsService>().SetStore(sqlite);
    Shop().SetDataFile((root / "store-book.json").string());
  }
  std::shared_ptr<engine::SqlitePrefsStore> sqlite;

  // Runs the purchase in a child process that is killed at `at`; returns the order id.
  std::string KilledPurchase(KillAt at) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
      UseFiles();
      StartStore();
      std::string order = Bought("coin200");
      auto signal = [&] {
        (void)!write(ready[1], order.c_str(), order.size());
        for (;;) pause();
      };
      if (at == KillAt::AfterTheStoresSuccess) signal();
      Shop().SetConfirmHook([&](const std::string&) { signal(); });
      PurchaseLedger::Pay(order);
      _exit(3);  // not reached
    }
    char buf[64] = {};
    const ssize_t n = read(ready[0], buf, sizeof buf - 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(ready[0]);
    close(ready[1]);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
  }

  // The next start of the game on what the kill left.
  void NextStart() {
    Shop().Reset();
    MakeApp();
    UseFiles();
    StartStore();
    t->RunFrames(5);
  }
};

TEST_F(PurchaseKillTest, KilledBeforeTheWalletWasSavedTheNextStartPaysExactlyOnce) {
  const std::string order = KilledPurchase(KillAt::AfterTheStoresSuccess);
  ASSERT_EQ(order, "SIM.00000001");
  NextStart();
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200);
  EXPECT_EQ(Events("Cofferton_Buy"), std::vector<std::string>{"Cofferton_Buy/7/jewelcoin,200,200,initial,iap,0.0125"});
  ASSERT_TRUE(PurchaseLedger::Find(order).has_value());
  EXPECT_TRUE(PurchaseLedger::Find(order)->paid);
  EXPECT_TRUE(Shop().Pending().empty()) << "confirmed once paid";

  NextStart();
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200) << "and never again";
  EXPECT_TRUE(Events("Cofferton_Buy").empty());
}

TEST_F(PurchaseKillTest, KilledBetweenTheSaveAndTheConfirmTheNextStartConfirmsAndPaysNothing) {
  const std::string order = KilledPurchase(KillAt::BetweenTheSaveAndTheConfirm);
  ASSERT_FALSE(order.empty());
  NextStart();
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200) << "what the first run paid";
  EXPECT_TRUE(Events("Cofferton_Buy").empty()) << "the store's repeat of a paid order pays nothing";
  EXPECT_TRUE(Shop().Pending().empty()) << "but is finished with the store";
}

// A game that buys, pays and saves settings in a loop is killed at random moments, 30
// times; after each kill the next start finds a whole settings file with every save it
// finished, and every order the store charged paid exactly once.
TEST_F(PurchaseKillTest, RandomKillsLoseNoSettingAndPayEveryChargedOrderOnce) {
  std::mt19937 random(20261229);
  int32_t lastAcknowledged = 0;  // the last save a child saw reach the disk
  int charged = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(acks[0]);
      NextStart();
      for (int32_t n = engine::Prefs::GetInt("counter") + 1;; ++n) {
        Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
        const auto out = Await(Cofferton::Purchase("coin200"));
        if (out.ok) PurchaseLedger::Pay(out.orderKey);
        engine::Prefs::SetInt("counter", n);
        engine::Prefs::SetString("name." + std::to_string(n % 7), std::string(100, static_cast<char>('a' + n % 26)));
        if (engine::Prefs::Save() && write(acks[1], &n, sizeof n) != sizeof n) _exit(4);
      }
    }
    close(acks[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(15 + random() % 60));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int32_t n = 0; read(acks[0], &n, sizeof n) == sizeof n;) lastAcknowledged = std::max(lastAcknowledged, n);
    close(acks[0]);

    NextStart();
    EXPECT_TRUE(sqlite->movedAsideTo().empty()) << "the settings file is whole";
    EXPECT_FALSE(t->log().Contains("is damaged"));
    const int32_t counter = engine::Prefs::GetInt("counter");
    EXPECT_GE(counter, lastAcknowledged) << "no finished save is lost";
    if (counter > 0) {
      EXPECT_EQ(engine::Prefs::GetString("name." + std::to_string(counter % 7)),
                std::string(100, static_cast<char>('a' + counter % 26)))
          << "a save is there whole or not at all";
    }
    sdk::purchasing::PurchaseBook book;
    std::string error;
    ASSERT_TRUE(sdk::purchasing::PurchaseBook::Read((root / "store-book.json").string(), book, error)) << error;
    charged = static_cast<int>(book.nextOrder - 1);
    EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 200 * charged) << "each charged order paid once";
    EXPECT_TRUE(Shop().Pending().empty()) << "and confirmed";
    for (const auto& entry : PurchaseLedger::Entries()) EXPECT_TRUE(entry.paid) << entry.orderId;
  }
  EXPECT_GT(charged, 0);
  EXPECT_GT(lastAcknowledged, 0);
}

}  // namespace
}  // namespace storetest
