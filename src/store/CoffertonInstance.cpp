#include "src/store/CoffertonInstance.h"

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/InstanceSlot.h"
#include "src/store/Cofferton.h"
#include "src/store/IapState.h"
#include "src/store/PurchaseLedger.h"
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

// The store driver lives on an object of its own for the whole run.
void EnsureDriver() {
  if (IapState::Get().helper) return;
  engine::Object* object = engine::Object::Create("IAPHelper");
  object->AddComponent<IAPHelper>();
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
    item.type = Member<int>(o, "type", 0) == 1 ? ItemType::Action2Item : ItemType::Cash2Item;
    item.productType = Member<int32_t>(o, "productType", 0);
    item.name = Member<std::string>(o, "name", "");
    item.description = Member<std::string>(o, "description", "");
    item.enabled = Member<bool>(o, "enabled", true);
    item.price = Member<std::string>(o, "price", "");
    item.productId = Member<std::string>(o, "productId", item.id);
    item.parentId = Member<std::string>(o, "parentId", "");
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
  // What a kill left recorded but unpaid is paid now; the store confirms it at its start.
  PurchaseLedger::PayUnpaid();
  platform::ApplicationEventHelper::AddListener(shared_from_this());
  Debugger::Verbose("CoffertonInstance.Initialize : END");
  InitCofferton().Forget();
}

engine::Task<void> CoffertonInstance::InitCofferton() {
  engine::Task<void> first = engine::Yield();
  co_await first;
  Debugger::Verbose("CoffertonInstance.InitCofferton : START");
  while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Task<void> round = engine::Delay(1.0, engine::DelayKind::Scaled);
    co_await round;
  }
  EnsureDriver();
  engine::Task<InitializationOutput> start = Cofferton::Initialize();
  const InitializationOutput output = co_await start;
  if (!output.ok) co_return;
  if (Cofferton::UpdateServerPrices()) engine::Prefs::Save();
  if (platform::ApplicationUtil::IsRuntimeGoogleStore()) Cofferton::Restore().Forget();
  Debugger::Verbose("CoffertonInstance.InitCofferton : END");
}

ShopItem* CoffertonInstance::GetShopItemByID(const std::string& id) {
  Debugger::Assert(!id.empty(), "CoffertonInstance.GetShopItemByID id instance is null or empty");
  for (auto& item : shopItems)
    if (item.id == id) return &item;
  return nullptr;
}

const ShopItem* CoffertonInstance::GetShopItemByID(const std::string& id) const {
  return const_cast<CoffertonInstance*>(this)->GetShopItemByID(id);
}

ShopItem* CoffertonInstance::GetShopItemByPriceID(const std::string& id) {
  Debugger::Assert(!id.empty(), "CoffertonInstance.GetShopItemByPriceID id instance is null or empty");
  for (auto& item : shopItems)
    if (item.productId == id) return &item;
  return nullptr;
}

ShopItem* CoffertonInstance::GetShopItemByProductID(const std::string& id) {
  Debugger::Assert(!id.empty(), "CoffertonInstance.GetShopItemByProductID id instance is null or empty");
  for (auto& item : shopItems)
    if (item.productId == id) return &item;
  return nullptr;
}

const InventoryItem* CoffertonInstance::GetInventoryItemByID(const std::string& id) const {
  Debugger::Assert(!id.empty(), "CoffertonInstance.GetInventoryItemByID id instance is null or empty");
  for (const auto& item : inventoryItems)
    if (item.id == id) return &item;
  return nullptr;
}

std::vector<std::string> CoffertonInstance::GetChildProductIDs(const std::string& parentProductId) const {
  Debugger::Assert(!parentProductId.empty(), "CoffertonInstance.GetChildProductIDs parentProductId instance is null or emtpy");
  std::vector<std::string> ids;
  const ShopItem* parent = nullptr;
  for (const auto& item : shopItems)
    if (item.productId == parentProductId) {
      parent = &item;
      break;
    }
  if (!parent) return ids;
  for (const auto& item : shopItems)
    if (!item.parentId.empty() && item.parentId == parent->id) ids.push_back(item.productId);
  return ids;
}

void CoffertonInstance::OnPauseChanged(bool paused) {
  if (paused && Wallet::IsValid()) Wallet::Save();
}

void CoffertonInstance::OnQuitting() {
  if (Wallet::IsValid()) Wallet::Save();
}

}  // namespace store
