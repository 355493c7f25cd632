#pragma once
// A store module on a small catalogue of its own: a headless App with in-memory stored
// settings, the purchasing stand-in reset, and everything the module sends to the
// analytics noted as text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/purchasing/PurchasingStore.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/PlatformContext.h"
#include "src/store/Cofferton.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/IAPHelper.h"
#include "src/store/StoreAnalytics.h"
#include "src/store/Wallet.h"

namespace storetest {

namespace fs = std::filesystem;

// Item ids and unit prices chosen for the tests; "noads" is the one non-consumable, the
// "vip" subscription has an inventory item of its own id.
inline const char* kCatalogue = R"({
  "inventoryItems": [
    {"id": "jewelcoin", "consumable": true, "unitPrice": 0.0125},
    {"id": "item_drill", "consumable": true, "count": 2, "unitPrice": 0.653},
    {"id": "booster_bomb", "consumable": true},
    {"id": "noads", "consumable": false},
    {"id": "vip", "consumable": false}
  ],
  "shopItems": [
    {"id": "coin200", "price": "4.99", "rewards": [{"itemId": "jewelcoin", "count": 200}]},
    {"id": "trio", "price": "2.5", "productId": "com.test.trio",
     "rewards": [{"itemId": "jewelcoin", "count": 50}, {"itemId": "item_drill", "count": 1}, {"itemId": "booster_bomb", "count": 2}]},
    {"id": "noads", "price": "0.99", "productType": 1, "rewards": [{"itemId": "noads", "count": 1}]},
    {"id": "vip", "price": "9.99", "productType": 2, "rewards": [{"itemId": "vip", "count": 1}]},
    {"id": "forever", "price": "1.99", "rewards": [{"itemId": "noads", "count": 2147483647}]},
    {"id": "broken", "price": "cheap", "rewards": [{"itemId": "jewelcoin", "count": 1}]}
  ]
})";

class StoreFixture : public ::testing::Test {
 protected:
  explicit StoreFixture(const std::string& catalogue = kCatalogue)
      : root(fs::temp_directory_path() / ("ninefold-store-" + std::to_string(getpid()) + "-" + Unique())) {
    fs::create_directories(root / "settings");
    std::ofstream(root / "settings" / "CoffertonScriptable.json") << catalogue;
    sdk::purchasing::PurchasingStore::Shared().Reset();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();  // every level reaches the log
    MakeApp();
  }
  ~StoreFixture() override {
    store::StoreAnalytics::Unbind();
    t.reset();
    sdk::purchasing::PurchasingStore::Shared().Reset();
    fs::remove_all(root);
  }

  // A new App on the same stored settings, as the next run of the game.
  void MakeApp() {
    context.reset();
    t.reset();
    engine::test::TestAppOptions options;
    options.assetsRoot = root.string();
    t = std::make_unique<engine::test::TestApp>(options);
    t->app().Service<engine::TaskService>();
    if (prefs) t->app().Service<engine::PrefsService>().SetStore(prefs);
    platform::ApplicationEventHelper::Initialize();
    store::StoreAnalytics::coinInventoryId = [] { return std::string("jewelcoin"); };
    store::StoreAnalytics::addActionPrice = [this](const std::string& key, float price) {
      actions.push_back(key + " " + store::StoreAnalytics::FloatText(price));
      return true;
    };
    store::StoreAnalytics::setUserProperty = [this](const std::string& key, const std::string& value) {
      properties.push_back(key + "=" + value);
    };
  }
  // The module context as the start-up chain runs it; the store start follows.
  void Start() {
    context = std::make_shared<store::CoffertonInstance>();
    context->Initialize();
  }
  // Starts the module and runs until the store's start has ended (and what follows it).
  void StartStore() {
    Start();
    ASSERT_TRUE(t->RunUntil([this] { return !Events("Cofferton_PrepareStore").empty(); }, 5));
    t->RunFrames(2);
    ASSERT_EQ(store::IAPHelper::InitState(), store::InitStateType::Initialized);
  }
  template <class T>
  T Await(engine::Task<T> task, double limitSeconds = 10) {
    EXPECT_TRUE(t->RunUntil([&] { return task.IsCompleted(); }, limitSeconds));
    return task.Result();
  }

  std::string Committed(const std::string& key) const {
    auto it = prefs->committed.find(key);
    return it == prefs->committed.end() ? "(unsaved)" : std::get<std::string>(it->second);
  }
  // Analytics events as "name/mask/v1,v2,...", oldest first; `prefix` keeps those whose
  // name starts with it.
  std::vector<std::string> Events(const std::string& prefix = "") const {
    std::vector<std::string> out;
    for (const auto& e : analytics::AnalyticsHelper::Recorded()) {
      if (e.name.rfind(prefix, 0) != 0) continue;
      std::string text = e.name + "/" + std::to_string(e.mask) + "/";
      for (size_t i = 0; i < e.values.size(); ++i) text += (i ? "," : "") + e.values[i];
      out.push_back(text);
    }
    return out;
  }
  static sdk::purchasing::PurchasingStore& Shop() { return sdk::purchasing::PurchasingStore::Shared(); }

  fs::path root;
  std::shared_ptr<engine::MemoryPrefsStore> prefs = std::make_shared<engine::MemoryPrefsStore>();
  std::unique_ptr<engine::test::TestApp> t;
  std::shared_ptr<store::CoffertonInstance> context;
  std::vector<std::string> actions;     // action-event prices, "key price"
  std::vector<std::string> properties;  // user properties, "key=value"

 private:
  static std::string Unique() {
    static int n = 0;
    return std::to_string(++n);
  }
};

}  // namespace storetest
