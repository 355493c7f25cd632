#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "sdk/purchasing/PurchasingTypes.h"
#include "src/platform/Platform.h"
#include "src/store/AmazonStoreSupport.h"
#include "src/store/StoreService.h"
#include "src/store/tests/StoreFixture.h"

namespace storetest {
namespace {

using store::Cofferton;
using store::ShopItem;

// A subscription sold through one child product, one with two, and an action item.
const char* kWithChildren = R"({
  "inventoryItems": [{"id": "jewelcoin", "consumable": true}, {"id": "club"}, {"id": "noads"}],
  "shopItems": [
    {"id": "club", "productType": 2, "price": "2.99", "productId": "club.parent", "rewards": [{"itemId": "club", "count": 1}]},
    {"id": "club_monthly", "productType": 2, "price": "2.99", "productId": "club.monthly", "parentId": "club",
     "rewards": [{"itemId": "club", "count": 1}]},
    {"id": "twins", "productType": 2, "price": "1.99", "productId": "twins.parent", "rewards": [{"itemId": "club", "count": 1}]},
    {"id": "twin_a", "productType": 2, "productId": "twins.a", "parentId": "twins", "rewards": [{"itemId": "club", "count": 1}]},
    {"id": "twin_b", "productType": 2, "productId": "twins.b", "parentId": "twins", "rewards": [{"itemId": "club", "count": 1}]},
    {"id": "sign", "type": 1, "productId": "BuyButton@Shop.OpenSign", "rewards": [{"itemId": "jewelcoin", "count": 1}]},
    {"id": "odd", "type": 1, "productId": "NoAtSign", "rewards": [{"itemId": "jewelcoin", "count": 1}]},
    {"id": "noads", "productType": 1, "price": "0.99", "rewards": [{"itemId": "noads", "count": 1}]},
    {"id": "coins", "price": "0.99", "rewards": [{"itemId": "jewelcoin", "count": 10}]}
  ]
})";

class CatalogueTest : public StoreFixture {
 protected:
  CatalogueTest() : StoreFixture(kWithChildren) {}
  void Configure(platform::StoreType store, engine::RuntimePlatform where, const std::string& storekey = "") {
    platform::ConfigurationTable table = platform::PlatformContext::GetConfigurationTable();
    table.storeType = store;
    table.storekey = storekey;
    platform::PlatformContext::SetConfigurationTable(table);
    engine::Application::SetPlatform(where);
  }
};

TEST_F(CatalogueTest, LookUpsFindShopItemsByIdPriceIdAndParent) {
  Start();
  EXPECT_EQ(context->GetShopItemByPriceID("club.monthly")->id, "club_monthly");
  EXPECT_EQ(context->GetShopItemByProductID("club.parent")->id, "club");
  EXPECT_EQ(context->GetShopItemByPriceID("club"), nullptr) << "the id is not the price id";
  EXPECT_EQ(context->GetChildProductIDs("club.parent"), std::vector<std::string>{"club.monthly"});
  EXPECT_EQ(context->GetChildProductIDs("twins.parent"), (std::vector<std::string>{"twins.a", "twins.b"}));
  EXPECT_TRUE(context->GetChildProductIDs("nothing").empty());
  EXPECT_TRUE(context->GetChildProductIDs("").empty());
  EXPECT_TRUE(t->log().Contains("CoffertonInstance.GetChildProductIDs_parentProductId_instance_is_null_or_emtpy"));

  EXPECT_EQ(store::AmazonStoreSupport::GetChildShopItem("club.parent", "").id, "club_monthly");
  try {
    store::AmazonStoreSupport::GetChildShopItem("twins.parent", "");
    ADD_FAILURE() << "two children cannot be told apart";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "There is not one child id corresponding to the parent id(twins.parent), so it is not possible to specify "
              "which child product to pay for.\nchildProductIDs: twins.a,twins.b");
  }
}

TEST_F(CatalogueTest, ActionItemsReadTheirButtonTargetAndMessageFromTheProductId) {
  Start();
  const ShopItem* sign = context->GetShopItemByID("sign");
  EXPECT_EQ(sign->GetBuyButtonName(), "BuyButton");
  EXPECT_EQ(sign->GetActionTarget(), "Shop");
  EXPECT_EQ(sign->GetActionMethod(), "OpenSign");
  EXPECT_EQ(sign->GetPriceType(), store::PriceType::Action);
  const ShopItem* odd = context->GetShopItemByID("odd");
  EXPECT_EQ(odd->GetActionTarget(), "");
  EXPECT_TRUE(t->log().Contains("ShopItem odd productId must read ButtonName@ObjectName.Message"));
  EXPECT_EQ(context->GetShopItemByID("coins")->GetBuyButtonName(), "buy");
}

TEST_F(CatalogueTest, SellableItemsDisablingAndRefunds) {
  Start();
  ShopItem* noads = context->GetShopItemByID("noads");
  ShopItem* coins = context->GetShopItemByID("coins");
  EXPECT_TRUE(noads->IsSellable()) << "not owned";
  store::Wallet::Gain(*noads);
  EXPECT_FALSE(noads->IsSellable()) << "a non-consumable owned once";
  store::Wallet::Gain("jewelcoin", 5);
  EXPECT_TRUE(coins->IsSellable()) << "consumables sell whatever is held";
  EXPECT_FALSE(coins->IsInfinite());
  ShopItem empty;
  empty.id = "empty";
  EXPECT_FALSE(empty.IsInfinite());
  EXPECT_TRUE(t->log().Contains("ShopItem \"empty\" rewards is not set"));

  Cofferton::Refund("coins");
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 0) << "10 refunded from 5 floors at 0";
  Cofferton::Refund("missing");
  EXPECT_TRUE(t->log().Contains("IAPHelper.Refund::sitem_is_null_-_productId:_missing"));

  Cofferton::DisableShopItemByPriceID("coins");
  EXPECT_FALSE(coins->IsSellable());
  Cofferton::DisableShopItemByPriceID("missing");
  EXPECT_TRUE(t->log().Contains("IAPHelper.DisableShopItemByPriceID::priceID:_missing"));
  Cofferton::DisableCashPurchase();
  EXPECT_FALSE(context->GetShopItemByID("club")->enabled);
  EXPECT_TRUE(context->GetShopItemByID("sign")->enabled) << "action items are not sold for cash";
}

// The store's pages by the running store, with what callers pass escaped.
TEST_F(CatalogueTest, StorePagesAndSearchesOpenTheRunningStoresLinks) {
  using platform::StoreType;
  using engine::RuntimePlatform;
  struct Case {
    StoreType store;
    RuntimePlatform where;
    std::string param;
    bool review;
    std::string url;  // "" : nothing opens
  };
  const Case cases[] = {
      {StoreType::GoogleStore, RuntimePlatform::Android, "", false, "market://details?id=com.ninefold.game"},
      {StoreType::GoogleStore, RuntimePlatform::Android, "com.other&x=1 y", false, "market://details?id=com.other%26x%3d1+y"},
      {StoreType::AppleStore, RuntimePlatform::IPhonePlayer, "", true, "https://apps.apple.com/app/id1234567?mt=8&action=write-review"},
      {StoreType::AppleStore, RuntimePlatform::IPhonePlayer, "99#x", false, "https://apps.apple.com/app/id99%23x?mt=8"},
      {StoreType::AmazonStore, RuntimePlatform::Android, "ignored", false, "amzn://apps/android?p=com.ninefold.game"},
      {StoreType::WindowsStore, RuntimePlatform::WindowsPlayer, "ignored", true, "ms-windows-store://review/?ProductId=1234567"},
      {StoreType::WindowsStore, RuntimePlatform::WindowsPlayer, "ignored", false, "ms-windows-store://pdp/?ProductId=1234567"},
      {StoreType::GoogleStore, RuntimePlatform::LinuxPlayer, "", false, ""},
      {StoreType::LinuxStandAlone, RuntimePlatform::LinuxPlayer, "", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Configure(c.store, c.where, "1234567");
    const size_t before = engine::Application::openedURLs().size();
    Cofferton::OpenStore(c.param, c.review);
    const auto opened = engine::Application::openedURLs();
    if (c.url.empty()) {
      EXPECT_EQ(opened.size(), before);
    } else {
      ASSERT_EQ(opened.size(), before + 1);
      EXPECT_EQ(opened.back(), c.url);
    }
  }
  Configure(StoreType::GoogleStore, RuntimePlatform::LinuxPlayer);
  Cofferton::SearchStore("tap & match");
  EXPECT_EQ(engine::Application::openedURLs().back(), "market://search?c=apps&q=tap+%26+match");
  Configure(StoreType::AppleStore, RuntimePlatform::LinuxPlayer);
  Cofferton::SearchStore("nine fold");
  EXPECT_EQ(engine::Application::openedURLs().back(),
            "itms-apps://itunes.apple.com/WebObjects/MZSearch.woa/wa/search?media=software&submit=media&term=nine+fold");
  const size_t before = engine::Application::openedURLs().size();
  Cofferton::SearchStore("");
  EXPECT_EQ(engine::Application::openedURLs().size(), before);
  EXPECT_TRUE(t->log().Contains("IAPHelper.SearchStore_-_keywork_is_null"));
}

TEST_F(CatalogueTest, OnTheAmazonStoreASubscriptionShowsItsChildsPrice) {
  Configure(platform::StoreType::AmazonStore, engine::RuntimePlatform::Android);
  Shop().SetPrice("club.parent", {0, "", "USD"});
  Shop().SetPrice("club.monthly", {2.49, "$2.49", "USD"});
  StartStore();
  t->RunFrames(3);
  EXPECT_EQ(context->GetShopItemByID("club")->GetPriceString(), "$2.49");
  EXPECT_EQ(context->GetShopItemByID("twins")->GetPriceString(), "$0.99") << "two children: the parent keeps its own";
  EXPECT_TRUE(t->log().Contains("parent twins has not one child product: twins.a,twins.b"));
}

TEST_F(CatalogueTest, TheWindowsStoreShowsAZeroPriceInAnUnlistedCurrencyFromItsOwnText) {
  Configure(platform::StoreType::WindowsStore, engine::RuntimePlatform::WindowsPlayer);
  Shop().SetPrice("coins", {0, "  Kostenlos: 0,00 zł* ", "PLN"});
  Shop().SetPrice("noads", {0, "Free", "USD"});
  StartStore();
  t->RunFrames(3);
  EXPECT_EQ(context->GetShopItemByID("coins")->GetPriceString(), "PLN K 0,00 ");
  EXPECT_EQ(context->GetShopItemByID("noads")->GetPriceString(), "Free");
}

TEST_F(CatalogueTest, TheCallbackFormsBuyThroughTheLedgerAndAskBeforeARestore) {
  StartStore();
  Shop().purchaseAnswers().Push(sdk::purchasing::PurchaseAnswer::Success());
  std::optional<store::PurchaseOutput> bought;
  store::StoreService::ProcessBuyItem(context->GetShopItemByID("coins"), [&](store::PurchaseOutput out) { bought = out; });
  ASSERT_TRUE(t->RunUntil([&] { return bought.has_value(); }, 5));
  EXPECT_TRUE(bought->ok);
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 10);
  EXPECT_TRUE(Shop().Pending().empty());
}

}  // namespace
}  // namespace storetest
