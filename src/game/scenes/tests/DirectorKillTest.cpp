// A purchase through the director in a game that is killed (SIGKILL) at the two moments
// that matter, and the game started again on the same settings file and store book: an
// order is paid exactly once, with one purchase-record line, whenever the kill came.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/store/PurchaseLedger.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using sdk::purchasing::PurchaseAnswer;

class DirectorKillTest : public ::testing::Test {
 protected:
  enum class KillAt { BeforeTheWalletSave, BetweenTheSaveAndTheConfirm };

  DirectorKillTest() : root(fs::temp_directory_path() / ("ninefold-director-kill-" + std::to_string(getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~DirectorKillTest() override { fs::remove_all(root); }

  std::unique_ptr<test::GameLaunch> Launch() {
    return std::make_unique<test::GameLaunch>(std::make_shared<engine::SqlitePrefsStore>((root / "settings.sqlite").string()),
                                              (root / "store-book.json").string());
  }
  static sdk::purchasing::PurchasingStore& Shop() { return sdk::purchasing::PurchasingStore::Shared(); }

  // Buys 200 coins through the director in a child process killed at `at`; returns the
  // store's order id.
  std::string KilledPurchase(KillAt at) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      auto game = Launch();
      if (!game->StartToTitle()) _exit(4);
      auto signal = [&](const std::string& order) {
        (void)!write(ready[1], order.c_str(), order.size());
        for (;;) pause();
      };
      if (at == KillAt::BeforeTheWalletSave) {
        // The wallet has the coins in memory; nothing of the payment is on disk yet.
        store::Wallet::itemChangedCallback().Subscribe(
            [&](const store::InventoryItem&, int32_t) { signal(store::PurchaseLedger::Entries().back().orderId); });
      } else {
        Shop().SetConfirmHook([&](const std::string& order) { signal(order); });
      }
      Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
      auto task = Director::Purchase("coin200", {});
      game->t().RunFor(10);
      _exit(3);  // not reached
    }
    char buf[64] = {};
    const ssize_t n = read(ready[0], buf, sizeof buf - 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    close(ready[0]);
    close(ready[1]);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
  }

  // The next start of the game, up to the title with the store started.
  void ExpectNextStart(int coins, const std::vector<std::string>& lines, const std::string& why) {
    auto game = Launch();
    ASSERT_TRUE(game->StartToTitle()) << why;
    game->t().RunFrames(5);
    EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins) << why;
    EXPECT_EQ(game->iapLines().lines, lines) << why;
    EXPECT_TRUE(Shop().Pending().empty()) << why << ": finished with the store";
  }

  fs::path root;
};

TEST_F(DirectorKillTest, KilledBeforeTheWalletSaveTheNextStartPaysExactlyOnce) {
  const std::string order = KilledPurchase(KillAt::BeforeTheWalletSave);
  ASSERT_FALSE(order.empty());
  ExpectNextStart(200, {"shop coin200"}, "the start pays what the kill left unpaid");
  ExpectNextStart(200, {}, "and never again");
}

TEST_F(DirectorKillTest, KilledBetweenTheSaveAndTheConfirmTheNextStartConfirmsAndPaysNothing) {
  const std::string order = KilledPurchase(KillAt::BetweenTheSaveAndTheConfirm);
  ASSERT_FALSE(order.empty());
  ExpectNextStart(200, {}, "the store's repeat of a paid order pays nothing");
  ExpectNextStart(200, {}, "nor does a later start");
}

}  // namespace
}  // namespace game
