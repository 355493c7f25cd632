#pragma once
// The store module's context: it loads the catalogue, makes the current wallet from the
// stored settings, pays what the purchase ledger still owes, saves the wallet at pause
// and quit, and starts the store once the device is online. Made with std::make_shared
// (the module list holds it).
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "src/platform/IApplicationEventListener.h"
#include "src/platform/IModuleContext.h"
#include "src/store/InventoryItem.h"
#include "src/store/ShopItem.h"

namespace store {

class CoffertonInstance final : public platform::IModuleContext,
                                public platform::IApplicationEventListener,
                                public std::enable_shared_from_this<CoffertonInstance> {
 public:
  static constexpr const char* kCatalogueName = "CoffertonScriptable";

  // The context that initialised; none before the start-up chain reached it.
  static CoffertonInstance* Instance();

  // Third in the start-up chain.
  void Initialize() override;
  // Reads the catalogue asset (an assertion when it is missing or unreadable).
  void LoadCatalogue();

  // The first entry whose id (or store product id) equals `id`; none for an unknown id.
  // An empty id is asserted.
  ShopItem* GetShopItemByID(const std::string& id);
  const ShopItem* GetShopItemByID(const std::string& id) const;
  ShopItem* GetShopItemByPriceID(const std::string& id);
  ShopItem* GetShopItemByProductID(const std::string& id);
  const InventoryItem* GetInventoryItemByID(const std::string& id) const;
  // The product ids of the shop items whose parent is the item with that product id.
  std::vector<std::string> GetChildProductIDs(const std::string& parentProductId) const;

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;

  // The store start: waits (in 1 s rounds) until the device is online, starts the store,
  // then takes its prices and, on Google Play, restores earlier purchases.
  static engine::Task<void> InitCofferton();

  std::vector<InventoryItem> inventoryItems;
  std::vector<ShopItem> shopItems;
};

// How game code reaches the catalogue.
class CoffertonContext {
 public:
  static CoffertonInstance* Instance() { return CoffertonInstance::Instance(); }
};

}  // namespace store
