// The one purchase road of every shop popup, and its restore, through the running game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "src/account/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/scene/Scene.h"
#include "src/store/PurchaseLedger.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using account::UploadClientDataParam;
using sdk::purchasing::PurchaseAnswer;
using sdk::purchasing::RestoreAnswer;
using store::Wallet;

const std::vector<std::vector<UploadClientDataParam>> kOneUpload{{{"gamedata", -1}, {"walletdata", -1}}};

// Stored settings that keep what every save carried of the wallet and the purchase
// ledger, and that can fail its saves with an error, as a broken disk would.
struct WatchedStore final : engine::PrefsStore {
  struct Saved {
    std::string wallet, ledger;
  };
  engine::PrefMap Load() override { return committed; }
  bool Commit(const engine::PrefMap& values) override {
    if (broken) throw std::runtime_error("the settings file cannot be written");
    committed = values;
    saves.push_back({Text("wallet_inventory"), LedgerText()});
    return true;
  }
  std::string Text(const std::string& key) const {
    auto it = committed.find(key);
    return it == committed.end() ? "" : std::get<std::string>(it->second);
  }
  // Every ledger entry's text, one after the other.
  std::string LedgerText() const {
    std::string out;
    for (const auto& [key, value] : committed)
      if (key.rfind(store::PurchaseLedger::kEntryPrefix, 0) == 0) out += std::get<std::string>(value);
    return out;
  }
  engine::PrefMap committed;
  std::vector<Saved> saves;
  bool broken = false;  // every save fails from then on
};

// The count of `id` in a stored wallet text (["id", count, ...]); 0 when absent.
int CountIn(const std::string& walletText, const std::string& id) {
  const auto list = nlohmann::json::parse(walletText, nullptr, false);
  if (!list.is_array()) return 0;
  for (size_t i = 0; i + 1 < list.size(); i += 2)
    if (list[i] == id) return list[i + 1].get<int>();
  return 0;
}

class DirectorPurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(g.StartToTitle()); }

  static sdk::purchasing::PurchasingStore& Shop() { return sdk::purchasing::PurchasingStore::Shared(); }

  // Buys through the director and runs until its task ends; every answer is noted with
  // whether the screen was locked when it came.
  void Buy(const std::string& shopItemId) {
    auto task = Director::Purchase(shopItemId, [this](bool ok) { answers.push_back({ok, scene::Scene::IsLocked()}); });
    ASSERT_TRUE(g.t().RunUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded) << "the road ends whole";
    EXPECT_FALSE(scene::Scene::IsLocked());
  }
  int StoreCalls(const std::string& call) const { return static_cast<int>(Shop().calls().Count(call)); }

  struct Answer {
    bool ok;
    bool lockedThen;
  };
  std::shared_ptr<WatchedStore> disk = std::make_shared<WatchedStore>();
  test::GameLaunch g{disk};
  std::vector<Answer> answers;
};

TEST_F(DirectorPurchaseTest, OfflineTheAnswerIsFalseAtOnceWithNoLockAndNoUpload) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto task = Director::Purchase("coin200", [this](bool ok) { answers.push_back({ok, scene::Scene::IsLocked()}); });
  ASSERT_EQ(answers.size(), 1u) << "inside the call";
  EXPECT_FALSE(answers[0].ok);
  EXPECT_FALSE(answers[0].lockedThen);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(StoreCalls("InitiatePurchase"), 0);
  EXPECT_TRUE(account::MirrowenHelper::RequestedUploads().empty());
}

TEST_F(DirectorPurchaseTest, ThreePackagesPayThreeItemsInOneSaveWithOnePurchaseRecordLine) {
  std::optional<WatchedStore::Saved> onDiskAtConfirm;
  Shop().SetConfirmHook([&](const std::string&) { onDiskAtConfirm = disk->saves.back(); });
  const size_t before = disk->saves.size();
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Buy("eventpack");

  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_FALSE(answers[0].lockedThen);
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 120);
  EXPECT_EQ(Wallet::GetItemCount("booster_colrow"), 2);
  EXPECT_EQ(Wallet::GetItemCount("booster_bomb"), 2);
  // Whatever else saves meanwhile, no save holds part of the bundle, and the bundle is on
  // disk exactly when its order is marked paid there.
  bool sawUnpaid = false, sawPaid = false;
  for (size_t i = before; i < disk->saves.size(); ++i) {
    const auto& saved = disk->saves[i];
    const int items = (CountIn(saved.wallet, "jewelcoin") == 120) + (CountIn(saved.wallet, "booster_colrow") == 2) +
                      (CountIn(saved.wallet, "booster_bomb") == 2);
    const bool paid = saved.ledger.find(R"("paid":true)") != std::string::npos;
    EXPECT_TRUE(items == 0 || items == 3) << "save " << i << ": " << saved.wallet;
    EXPECT_EQ(items == 3, paid) << "save " << i << ": " << saved.wallet << " " << saved.ledger;
    sawUnpaid |= !saved.ledger.empty() && !paid;
    sawPaid |= paid;
  }
  EXPECT_TRUE(sawUnpaid) << "the delivery was on disk before it was paid";
  EXPECT_TRUE(sawPaid);
  ASSERT_TRUE(onDiskAtConfirm.has_value());
  EXPECT_EQ(CountIn(onDiskAtConfirm->wallet, "booster_bomb"), 2) << "on disk before the store hears of it";
  EXPECT_EQ(g.iapLines().lines, std::vector<std::string>{"shop eventpack"});
  EXPECT_EQ(account::MirrowenHelper::RequestedUploads(), kOneUpload);
  EXPECT_TRUE(Shop().Pending().empty());
}

TEST_F(DirectorPurchaseTest, EveryFailureAnswersFalseUnlockedAndPaysNothing) {
  struct Case {
    const char* name;
    std::string shopItemId;
    std::function<void()> arrange;
    bool uploads;  // the store was asked, so the upload is too
  };
  const std::vector<Case> cases = {
      {"the player cancels", "coin200", [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Cancel()); }, true},
      {"the payment is declined", "coin200",
       [] { Shop().purchaseAnswers().Push(PurchaseAnswer::Fail(sdk::purchasing::PurchaseFailureReason::PaymentDeclined)); },
       true},
      {"an unknown shop item", "nosuchitem", [] {}, false},
  };
  for (const Case& c : cases) {
    answers.clear();
    const int uploadsBefore = static_cast<int>(account::MirrowenHelper::RequestedUploads().size());
    c.arrange();
    Buy(c.shopItemId);
    ASSERT_EQ(answers.size(), 1u) << c.name;
    EXPECT_FALSE(answers[0].ok) << c.name;
    EXPECT_FALSE(answers[0].lockedThen) << c.name;
    EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0) << c.name;
    EXPECT_TRUE(g.iapLines().lines.empty()) << c.name;
    EXPECT_EQ(static_cast<int>(account::MirrowenHelper::RequestedUploads().size()) - uploadsBefore, c.uploads ? 1 : 0)
        << c.name;
  }
  EXPECT_TRUE(g.t().log().Contains("the catalogue has no shop item 'nosuchitem'"));
}

TEST_F(DirectorPurchaseTest, AnErrorWhilePayingStillUnlocksAndAnswersFalse) {
  // The settings file breaks while the rewards are being paid (whatever else writes
  // settings meanwhile fails too).
  Wallet::itemChangedCallback().Subscribe([this](const store::InventoryItem&, int32_t) { disk->broken = true; });
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Buy("coin200");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ok);
  EXPECT_FALSE(answers[0].lockedThen);
  EXPECT_TRUE(g.t().log().Contains("the settings file cannot be written"));
  EXPECT_EQ(account::MirrowenHelper::RequestedUploads(), kOneUpload);
  EXPECT_EQ(Shop().Pending().size(), 1u) << "not confirmed: the store delivers it again";
}

// The callers hear the store's word: a purchase the store completed is answered true
// even when the ledger cannot pay it this moment; the store keeps that order for the
// next start to pay.
TEST_F(DirectorPurchaseTest, TheAnswerIsTheStoresWordEvenWhenThePaymentMustWait) {
  Wallet::SetCurrent(nullptr);
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Buy("coin200");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(Shop().Pending().size(), 1u) << "not paid, so not confirmed";
  EXPECT_TRUE(g.iapLines().lines.empty());
}

TEST_F(DirectorPurchaseTest, ARestoreRunsUnderTheLockAndCallsBackOnceOnlineOnly) {
  int calls = 0;
  bool lockedThen = true;
  Shop().restoreAnswers().Push(RestoreAnswer::Ok());
  Director::Restore([&] {
    ++calls;
    lockedThen = scene::Scene::IsLocked();
  });
  ASSERT_TRUE(g.t().RunUntil([&] { return calls > 0; }, 70));
  g.t().RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(lockedThen);
  EXPECT_FALSE(scene::Scene::IsLocked());

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Director::Restore([&] { ++calls; });
  EXPECT_FALSE(scene::Scene::IsLocked());
  g.t().RunFor(2);
  EXPECT_EQ(calls, 1) << "offline nothing is called";
}

}  // namespace
}  // namespace game
