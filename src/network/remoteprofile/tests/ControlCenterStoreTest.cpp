// A gift through the store's own binding: its catalogue names it and its wallet keeps it.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "src/network/remoteprofile/tests/ControlCenterFixture.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/GiftServicesBinding.h"
#include "src/store/Wallet.h"

namespace SvcModule::Network::testing {
namespace {

TEST_F(ControlCenterTest, AConfirmedGiftLandsInTheStoresWalletAndIsStored) {
  std::filesystem::create_directories(assets.root() + "/settings");
  assets.Write("settings/CoffertonScriptable.json", R"({"inventoryItems": [
      {"id": "gamemoney", "name": "Coin", "count": 0, "consumable": true},
      {"id": "jewel_pkg", "name": "Jewel pack", "count": 0, "consumable": true},
      {"id": "jewelcoin", "name": "Jewel", "count": 0, "consumable": true}],
    "shopItems": [{"id": "jewel", "name": "Jewels", "price": "0.99", "rewards": [{"itemId": "jewelcoin", "count": 5}]}]})");
  store::GiftServicesBinding::Bind();
  Offer("w1", "Coins for you", "gamemoney", "100");
  Offer("w2", "Jewels for you", "jewel_pkg", "3");
  platform::Module::AddModuleContext(std::make_shared<store::CoffertonInstance>());
  StartUp();
  ASSERT_TRUE(Fetched(1));
  ASSERT_TRUE(Alert());
  EXPECT_EQ(Alert()->message, "Coins for you\ncoin x 100");
  Press();
  EXPECT_EQ(store::Wallet::GetItemCount("gamemoney"), 100);
  // Stored as ["id", count, ...].
  const auto stored = nlohmann::json::parse(engine::Prefs::GetString(store::WalletInstance::kStoredKey), nullptr, false);
  bool kept = false;
  for (size_t i = 0; stored.is_array() && i + 1 < stored.size(); ++i) kept |= stored[i] == "gamemoney" && stored[i + 1] == 100;
  EXPECT_TRUE(kept) << stored.dump();
  EXPECT_TRUE(Confirmed("w1"));

  PauseAndResume();  // back from the alert
  PauseAndResume();
  ASSERT_TRUE(Fetched(2));
  EXPECT_EQ(Alert()->message, "Jewels for you\nJewel pack x 3");
  Press();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 15);
  EXPECT_EQ(store::Wallet::GetItemCount("jewel_pkg"), 0);
  GiftServices::Unbind();
}

}  // namespace
}  // namespace SvcModule::Network::testing
