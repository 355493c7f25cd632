#include "src/analytics/commonlog/StoreAccess.h"

#include "engine/core/App.h"

namespace SvcModule::CommonLog {
namespace {

struct Bound final : engine::AppService {
  explicit Bound(engine::App&) {}
  std::shared_ptr<IStoreAccess> store;
};

IStoreAccess* Store() {
  auto* app = engine::App::TryCurrent();
  return app ? app->Service<Bound>().store.get() : nullptr;
}

}  // namespace

void StoreAccess::Bind(std::shared_ptr<IStoreAccess> store) {
  if (auto* app = engine::App::TryCurrent()) app->Service<Bound>().store = std::move(store);
}

int32_t StoreAccess::GetItemCount(const std::string& itemId) {
  IStoreAccess* store = Store();
  return store ? store->GetItemCount(itemId) : 0;
}

std::optional<ShopItemInfo> StoreAccess::GetShopItemByID(const std::string& shopItemId) {
  IStoreAccess* store = Store();
  return store ? store->GetShopItemByID(shopItemId) : std::nullopt;
}

}  // namespace SvcModule::CommonLog
