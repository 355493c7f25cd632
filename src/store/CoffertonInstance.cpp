#include "src/store/CoffertonInstance.h"

#include "engine/core/App.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/InstanceSlot.h"
#include "src/store/Wallet.h"

namespace store {
namespace {

using SvcPlatform::Diagnostics::Debugger;

template <class T>
T Member(const nlohmann::json& o, const char* key, T fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

CoffertonInstance* CoffertonInstance::Instance() { return platform::InstanceSlot<CoffertonInstance>::Get(); }

void CoffertonInstance::LoadCatalogue() {
  auto json = engine::Resources::LoadSettings(kCatalogueName);
  if (!json || !json->is_object()) {
    Debugger::Assert(false, "CoffertonScriptable리소스를 로드할 수 없습니다. Platform 가이드에 따라 생성되었는지 확인해주세요.");
    return;
  }
  inventoryItems.clear();
  shopItems.clear();
  for (const auto& o : json->value("inventoryItems", nlohmann::json::array())) {
    if (!o.is_object()) continue;
    InventoryItem item;
    item.id = Member<std::string>(o, "id", "");
    item.name = Member<std::string>(o, "name", "");
    item.count = Member<int32_t>(o, "count", 0);
    item.consumable = Member<bool>(o, "consumable", false);
    item.hidden = Member<bool>(o, "hidden", true);
    item.unitPrice = Member<float>(o, "unitPrice", 0);
    inventoryItems.push_back(std::move(item));
  }
  for (const auto& o : json->value("shopItems", nlohmann::json::array())) {
    if (!o.is_object()) continue;
    ShopItem item;
    item.id = Member<std::string>(o, "id", "");
    item.name = Member<std::string>(o, "name", "");
    item.price = Member<std::string>(o, "price", "");
    for (const auto& r : o.value("rewards", nlohmann::json::array())) {
      if (r.is_object()) item.rewards.push_back({Member<std::string>(r, "itemId", ""), Member<int32_t>(r, "count", 0)});
    }
    shopItems.push_back(std::move(item));
  }
}

void CoffertonInstance::Initialize() {
  Debugger::Verbose("CoffertonInstance.Initialize : START");
  LoadCatalogue();
  platform::InstanceSlot<CoffertonInstance>::Set(this);
  Wallet::SetCurrent(std::make_shared<WalletInstance>(this));
  Wallet::current()->Load();
  platform::ApplicationEventHelper::AddListener(shared_from_this());
  Debugger::Verbose("CoffertonInstance.Initialize : END");
}

const ShopItem* CoffertonInstance::GetShopItemByID(const std::string& id) const {
  Debugger::Assert(!id.empty(), "CoffertonInstance.GetShopItemByID id instance is null or empty");
  for (const auto& item : shopItems)
    if (item.id == id) return &item;
  return nullptr;
}

const InventoryItem* CoffertonInstance::GetInventoryItemByID(const std::string& id) const {
  Debugger::Assert(!id.empty(), "CoffertonInstance.GetInventoryItemByID id instance is null or empty");
  for (const auto& item : inventoryItems)
    if (item.id == id) return &item;
  return nullptr;
}

void CoffertonInstance::OnPauseChanged(bool paused) {
  if (paused && Wallet::IsValid()) Wallet::Save();
}

void CoffertonInstance::OnQuitting() {
  if (Wallet::IsValid()) Wallet::Save();
}

}  // namespace store
