#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/Profile.h"
#include "src/scene/AdGate.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/SceneAdGate.h"
#include "src/store/Wallet.h"

namespace {

namespace fs = std::filesystem;
using store::CoffertonInstance;
using store::InventoryItem;
using store::Wallet;

// A store module started on a catalogue of three items, with the analytics calls noted.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest() : root(fs::temp_directory_path() / ("ninefold-store-" + std::to_string(getpid()))) {
    fs::create_directories(root / "settings");
    std::ofstream(root / "settings" / "CoffertonScriptable.json") << R"({
      "inventoryItems": [
        {"id": "jewelcoin", "consumable": true, "unitPrice": 0.0125},
        {"id": "item_drill", "consumable": true, "count": 2},
        {"id": "noads", "consumable": false}
      ],
      "shopItems": [{"id": "coin200", "price": "1.99", "rewards": [{"itemId": "jewelcoin", "count": 200}]}]
    })";
    engine::test::TestAppOptions options;
    options.assetsRoot = root.string();
    t = std::make_unique<engine::test::TestApp>(options);
    t->app().Service<engine::TaskService>();
    t->app().Service<engine::PrefsService>().SetStore(prefs);
    platform::AnalyticsServices::logEvent = [this](const std::string& name, int mask, const std::vector<std::string>& v) {
      events.push_back(name + "/" + std::to_string(mask) + (v.empty() ? "" : "/" + v[0] + "," + v[1] + "," + v[2] + "," + v[4] + "," + v[5]));
      return true;
    };
    platform::ApplicationEventHelper::Initialize();
  }
  ~StoreTest() override {
    platform::AnalyticsServices::Unbind();
    scene::AdGate::Unbind();
    t.reset();
    fs::remove_all(root);
  }
  void Start() {
    context = std::make_shared<CoffertonInstance>();
    context->Initialize();
  }
  std::string Stored() {
    auto it = prefs->committed.find("wallet_inventory");
    return it == prefs->committed.end() ? "(unsaved)" : std::get<std::string>(it->second);
  }

  fs::path root;
  std::shared_ptr<engine::MemoryPrefsStore> prefs = std::make_shared<engine::MemoryPrefsStore>();
  std::unique_ptr<engine::test::TestApp> t;
  std::shared_ptr<CoffertonInstance> context;
  std::vector<std::string> events;
};

TEST_F(StoreTest, WithoutAWalletNothingCountsAndNothingSaves) {
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0);
  EXPECT_FALSE(Wallet::Save());
  Wallet::Gain("jewelcoin", 5);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(t->log().Contains("Wallet.current is null"));
  EXPECT_EQ(CoffertonInstance::Instance(), nullptr);
}

TEST_F(StoreTest, TheWalletStartsFromTheCatalogueAndGainsByItsRules) {
  Start();
  EXPECT_EQ(CoffertonInstance::Instance(), context.get());
  EXPECT_EQ(context->GetShopItemByID("coin200")->rewards.at(0).count, 200);
  EXPECT_EQ(context->GetInventoryItemByID("noads")->consumable, false);
  EXPECT_EQ(context->GetShopItemByID("nothing"), nullptr);
  EXPECT_EQ(context->GetInventoryItemByID(""), nullptr);
  EXPECT_TRUE(t->log().Contains("CoffertonInstance.GetInventoryItemByID_id_instance_is_null_or_empty"));
  EXPECT_EQ(Wallet::current()->ToJson(), R"(["jewelcoin", 0, "item_drill", 2])") << "one entry per consumable item";

  struct Case {
    const char* id;
    int32_t count;
    const char* where;
    int32_t after;
    const char* event;  // "" none
  };
  const Case cases[] = {
      {"jewelcoin", 200, "iap", 200, "Cofferton_Buy/7/jewelcoin,200,200,iap,0.0125"},
      {"jewelcoin", 5, "ControlCenter_3", 205, "Cofferton_Earn/7/jewelcoin,5,205,ControlCenter_3,0.0125"},
      {"item_drill", 1, "restore", 3, ""},
      {"booster_bomb", 2, "", 2, "Cofferton_Earn/7/booster_bomb,2,2,,0"},
      {"noads", InventoryItem::kUnlimited, "", InventoryItem::kUnlimited, "Cofferton_Earn/7/noads,2147483647,2147483647,,0"},
      {"noads", 3, "", InventoryItem::kUnlimited, "Cofferton_Earn/7/noads,3,2147483647,,0"},
      {"item_drill", 2147483647, "", -2147483646, "Cofferton_Earn/7/item_drill,2147483647,-2147483646,,0"},
  };
  int changed = 0;
  Wallet::itemChangedCallback().Subscribe([&](InventoryItem, int32_t) { ++changed; });
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.where);
    events.clear();
    Wallet::Gain(c.id, c.count, c.where);
    EXPECT_EQ(Wallet::GetItemCount(c.id), c.after);
    EXPECT_EQ(events, std::string(c.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
  }
  EXPECT_EQ(changed, 7);
  EXPECT_TRUE(t->log().Contains("Inventory_Item_Not_Found_:_booster_bomb"));
  EXPECT_EQ(Wallet::GetItemCount("unknown"), 0);
}

TEST_F(StoreTest, TheWalletIsSavedAtPauseAndQuitAndLoadsNextStart) {
  Start();
  Wallet::Gain("jewelcoin", 7);
  Wallet::Gain("noads", 1);
  EXPECT_EQ(Stored(), "(unsaved)");
  t->app().SetPaused(true);
  EXPECT_EQ(Stored(), R"(["jewelcoin", 7, "item_drill", 2, "noads", 1])");
  Wallet::Gain("jewelcoin", 1);
  t->app().Quit();
  EXPECT_EQ(Stored(), R"(["jewelcoin", 8, "item_drill", 2, "noads", 1])");
  EXPECT_TRUE(store::Cofferton::IsRich()) << "a wallet with a non-consumable item is a payer's";

  engine::test::TestAppOptions options;
  options.assetsRoot = root.string();
  engine::test::TestApp next(options);
  next.app().Service<engine::PrefsService>().SetStore(prefs);
  engine::Prefs::SetString("wallet_inventory", R"(["jewelcoin", 8, "gone", 4, "noads", 1])");
  auto again = std::make_shared<CoffertonInstance>();
  again->Initialize();
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 8);
  EXPECT_EQ(Wallet::GetItemCount("gone"), 0);
  EXPECT_TRUE(next.log().Contains("Wallet.Load ItemID Not Found : gone"));
  engine::Prefs::SetString("wallet_inventory", R"(["jewelcoin", 1e300, "item_drill", "3"])");
  auto garbled = std::make_shared<CoffertonInstance>();
  garbled->Initialize();
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0);
  EXPECT_EQ(Wallet::GetItemCount("item_drill"), 2) << "a count that is no number leaves the catalogue's";
  EXPECT_TRUE(next.log().Contains("Wallet.Load count of jewelcoin is not a 32-bit number"));
  engine::Prefs::SetString("wallet_inventory", "{not a list");
  auto broken = std::make_shared<CoffertonInstance>();
  broken->Initialize();
  EXPECT_TRUE(next.log().Contains("Error loading wallet_inventory"));
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0);
  EXPECT_TRUE(Wallet::IsValid());
}

TEST_F(StoreTest, TheAdManagerIsMadeByTheChainAndAnsweredThroughTheKitsGate) {
  store::SceneAdGate::Bind();
  EXPECT_EQ(scene::AdGate::Ads(), nullptr) << "no manager before its context ran";
  auto ads = std::make_shared<store::AdManager>();
  ads->Initialize();
  EXPECT_EQ(store::AdManager::Instance(), ads.get());
  ASSERT_NE(scene::AdGate::Ads(), nullptr);
  ads->interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "Title" && isEnter; };
  EXPECT_TRUE(scene::AdGate::Ads()->IsPossibleToShowInterstitial("Title", true));
  EXPECT_FALSE(scene::AdGate::Ads()->IsPossibleToShowInterstitial("Title", false));
  EXPECT_EQ(ads->GetBannerHeightInPixel(), 100) << "50 density-independent pixels at 320 dpi";
  EXPECT_FALSE(scene::AdGate::PlayerIsRich());
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::IAP_WHALE);
  EXPECT_TRUE(scene::AdGate::PlayerIsRich()) << "a big spender counts as a payer";
}

}  // namespace
