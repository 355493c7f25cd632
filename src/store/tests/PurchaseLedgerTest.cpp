#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/SqlitePrefsStore.h"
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
    EXPECT_NE(Committed(PurchaseLedger::kStoredKey).find(R"("paid":true)"), std::string::npos);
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

// The game is killed (SIGKILL) at the two moments that matter and started again on the
// same settings file and the same store book.
class PurchaseKillTest : public PurchaseLedgerTest {
 protected:
  enum class KillAt { AfterTheStoresSuccess, BetweenTheSaveAndTheConfirm };

  void UseFiles() {
    prefs.reset();
    auto sqlite = std::make_shared<engine::SqlitePrefsStore>((root / "settings.sqlite").string());
    t->app().Service<engine::PrefsService>().SetStore(sqlite);
    Shop().SetDataFile((root / "store-book.json").string());
  }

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

}  // namespace
}  // namespace storetest
