#pragma once
// The store module's context: it loads the catalogue, makes the current wallet from the
// stored settings and saves it at pause and quit. Its least form; the store's start and
// the prices follow with the store itself. Made with std::make_shared (the module list
// holds it).
#include <memory>
#include <string>
#include <vector>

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

  // The first entry with that id; none for an unknown id. An empty id is asserted.
  const ShopItem* GetShopItemByID(const std::string& id) const;
  const InventoryItem* GetInventoryItemByID(const std::string& id) const;

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;

  std::vector<InventoryItem> inventoryItems;
  std::vector<ShopItem> shopItems;
};

// How game code reaches the catalogue.
class CoffertonContext {
 public:
  static CoffertonInstance* Instance() { return CoffertonInstance::Instance(); }
};

}  // namespace store
