#include "src/store/WalletInstance.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/StoreAnalytics.h"
#include "src/store/Wallet.h"

namespace store {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using Flow = StoreAnalytics::ItemFlow;

float RoundedUnitPrice(float unitPrice) { return std::nearbyint(unitPrice * 10000.0f) / 10000.0f; }

// A finite count plus a change, kept finite: a sum past the largest finite count stops
// there instead of wrapping round to a negative count, and one below 0 stops at 0;
// either would otherwise read as unlimited. Only an unlimited package, or a gain of the
// unlimited count itself, makes an item unlimited.
int32_t AddFinite(int32_t count, int32_t change) {
  const int64_t sum = static_cast<int64_t>(count) + change;
  if (sum > WalletInstance::kMaxFinite) return WalletInstance::kMaxFinite;
  if (sum < 0) return 0;
  return static_cast<int32_t>(sum);
}

// A stored count this wallet can hold: a whole number from 0 to 2147483647.
bool ReadCount(const nlohmann::json& value, int32_t& out) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(InventoryItem::kUnlimited)) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < 0 || v > InventoryItem::kUnlimited) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (!std::isfinite(v) || v != std::floor(v) || v < 0 || v > InventoryItem::kUnlimited) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  return false;
}

}  // namespace

WalletInstance::WalletInstance(const CoffertonInstance* cntx) : cntx_(cntx) {
  if (!cntx_) return;
  for (const auto& item : cntx_->inventoryItems)
    if (item.consumable) items_.push_back(MakeEntry(item.id));
}

InventoryItem WalletInstance::MakeEntry(const std::string& id) const {
  const InventoryItem* known = cntx_ && !id.empty() ? cntx_->GetInventoryItemByID(id) : nullptr;
  if (!known) {
    Debugger::Assert(false, "Inventory Item Not Found : " + id);
    InventoryItem bare;
    bare.id = id;
    bare.hidden = false;
    return bare;
  }
  InventoryItem entry = *known;
  if (entry.count < 0) entry.count = InventoryItem::kUnlimited;
  return entry;
}

InventoryItem* WalletInstance::Find(const std::string& id) {
  for (auto& item : items_)
    if (item.id == id) return &item;
  return nullptr;
}

InventoryItem& WalletInstance::Entry(const std::string& id) {
  if (InventoryItem* item = Find(id)) return *item;
  items_.push_back(MakeEntry(id));
  return items_.back();
}

void WalletInstance::CheckLoaded() const {
  if (!loaded_) engine::Console::LogError("Accessing Unloaded Wallet");
}

void WalletInstance::Store() const {
  if (loaded_) engine::Prefs::SetString(kStoredKey, ToJson());
}

void WalletInstance::Changed(const InventoryItem& entry, int32_t value) const {
  try {
    Wallet::itemChangedCallback().Raise(entry, value);
  } catch (...) {
    engine::Console::LogError("Wallet: an item-changed listener failed: " + engine::DescribeException(std::current_exception()));
  }
}

void WalletInstance::CoinAction(const char* key, const InventoryItem& entry, int32_t count) const {
  if (entry.id != StoreAnalytics::CoinInventoryId()) return;
  StoreAnalytics::AddActionPrice(key, RoundedUnitPrice(entry.unitPrice) * static_cast<float>(count));
}

bool WalletInstance::Load() {
  loaded_ = true;
  ReadText(engine::Prefs::GetString(kStoredKey, ""), false);
  return loaded_;
}

bool WalletInstance::LoadFromJson(const std::string& json, bool ignoreChangedEvent) {
  loaded_ = true;
  ReadText(json, ignoreChangedEvent);
  Store();
  return loaded_;
}

void WalletInstance::ReadText(const std::string& text, bool ignoreChangedEvent) {
  const auto list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    engine::Console::LogWarning("Error loading wallet_inventory");
  } else {
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
      const std::string id = list[i].is_string() ? list[i].get<std::string>() : std::string();
      int32_t count = 0;
      if (!ReadCount(list[i + 1], count)) {
        // A negative count would read as unlimited: the pair is skipped, the entry keeps its count.
        engine::Console::LogWarning("Error loading wallet_inventory : the count of " + id + " (" + list[i + 1].dump() +
                                    ") is no whole number from 0 to 2147483647; the pair is skipped");
        continue;
      }
      InventoryItem* entry = Find(id);
      if (!entry) {
        if (!cntx_ || id.empty() || !cntx_->GetInventoryItemByID(id)) {
          engine::Console::LogWarning("Wallet.Load ItemID Not Found : " + id);
          continue;
        }
        entry = &Entry(id);
      }
      entry->count = count;
      if (!ignoreChangedEvent) Changed(*entry, count);
    }
  }
  try {
    Wallet::loadingDoneCallback().Raise();
  } catch (...) {
    engine::Console::LogError("Wallet: a loading-done listener failed: " + engine::DescribeException(std::current_exception()));
  }
}

bool WalletInstance::Save() {
  if (!loaded_) {
    engine::Console::LogError("Can't Save non initialized Wallet");
    return false;
  }
  engine::Prefs::SetString(kStoredKey, ToJson());
  return engine::Prefs::Save();
}

std::string WalletInstance::ToJson() const {
  std::string out = "[";
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i) out += ", ";
    out += nlohmann::json(items_[i].id).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    out += ", " + std::to_string(items_[i].count);
  }
  return out + "]";
}

const InventoryItem* WalletInstance::Get(const std::string& id) const {
  CheckLoaded();
  for (const auto& item : items_)
    if (item.id == id) return &item;
  return nullptr;
}

int32_t WalletInstance::GetItemCount(const std::string& id) const {
  const InventoryItem* item = Get(id);
  return item ? item->count : 0;
}

void WalletInstance::Gain(const ShopItem& newItem, const std::string& where) {
  CheckLoaded();
  engine::Console::Log("wallet.Gain : " + newItem.id);
  // Every package is counted before anyone hears of one, so a listener that saves the
  // settings never saves half a shop item.
  std::vector<InventoryItem> after;
  for (const auto& package : newItem.rewards) {
    InventoryItem& entry = Entry(package.itemId);
    if (package.IsInfinite()) {
      // Stored as the one unlimited value: a negative count does not survive a reload.
      entry.count = InventoryItem::kUnlimited;
    } else if (!entry.IsInfinite()) {
      entry.count = AddFinite(entry.count, package.count);
    }
    after.push_back(entry);
  }
  Store();
  for (size_t i = 0; i < after.size(); ++i) {
    const int32_t count = newItem.rewards[i].count;
    Changed(after[i], count);
    if (where == "restore") continue;
    const Flow flow = where == "iap" || where == "recovery" ? Flow::Buy : Flow::Earn;
    StoreAnalytics::LogItem(flow, after[i].id, count, after[i].count, where, RoundedUnitPrice(after[i].unitPrice));
    CoinAction("AEO_GETC", after[i], count);
  }
}

void WalletInstance::Gain(const std::string& inventoryItemId, int32_t count, const std::string& where) {
  CheckLoaded();
  engine::Console::Log("wallet.Gain : " + inventoryItemId + "  count:" + std::to_string(count));
  InventoryItem& entry = Entry(inventoryItemId);
  // The unlimited count given is the unlimited count held, like an unlimited package.
  if (count == InventoryItem::kUnlimited) entry.count = InventoryItem::kUnlimited;
  else if (!entry.IsInfinite()) entry.count = AddFinite(entry.count, count);
  const InventoryItem snapshot = entry;
  Store();
  Changed(snapshot, count);
  if (where == "restore") return;
  const Flow flow = where == "iap" ? Flow::Buy : Flow::Earn;
  StoreAnalytics::LogItem(flow, snapshot.id, count, snapshot.count, where, RoundedUnitPrice(snapshot.unitPrice));
  CoinAction("AEO_GETC", snapshot, count);
}

bool WalletInstance::Use(const std::string& id, int32_t count, const std::string& where) {
  CheckLoaded();
  InventoryItem* entry = Find(id);
  if (!entry) {
    engine::Console::LogError("Wallet Error : Use of non-existing item [" + id + "]");
    return false;
  }
  if (entry->count == 0) return false;
  if (entry->IsInfinite()) return true;
  if (count < 0 || count > entry->count) {
    engine::Console::LogWarning("Wallet.Use refused : " + std::to_string(count) + " of " + id + " with " +
                                std::to_string(entry->count) + " held");
    return false;
  }
  entry->count -= count;
  const InventoryItem snapshot = *entry;
  Store();
  Changed(snapshot, -count);
  if (where == "iap") Debugger::Assert(false, "WalletInstance.Use where is iap!!");
  if (where == "restore_expired") return true;
  StoreAnalytics::LogItem(Flow::Use, snapshot.id, count, snapshot.count, where, RoundedUnitPrice(snapshot.unitPrice));
  CoinAction("AEO_USEC", snapshot, count);
  return true;
}

void WalletInstance::Refund(const ShopItem& newItem) {
  CheckLoaded();
  engine::Console::Log("wallet.Refund : " + newItem.id);
  for (const auto& package : newItem.rewards) {
    InventoryItem* entry = Find(package.itemId);
    if (!entry) continue;
    if (!package.IsInfinite()) {
      if (!entry->IsInfinite()) entry->count = AddFinite(entry->count, -package.count);
    } else if (const InventoryItem* known = cntx_ ? cntx_->GetInventoryItemByID(package.itemId) : nullptr) {
      entry->count = known->count < 0 ? InventoryItem::kUnlimited : known->count;
    }
    const InventoryItem snapshot = *entry;
    Store();
    Changed(snapshot, -package.count);
  }
}

bool WalletInstance::hasNonConsumable() const {
  for (const auto& item : items_)
    if (!item.consumable && item.count > 0) return true;
  return false;
}

void WalletInstance::MigrationFromBalanceToInventory(const std::string& inventoryItemId) {
  InventoryItem* entry = Find(inventoryItemId);
  if (!entry) {
    Debugger::Assert(false, "MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : " +
                                inventoryItemId);
    return;
  }
  if (entry->count != 0) {
    Debugger::Log("MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : " +
                  std::to_string(entry->count));
    return;
  }
  Debugger::Assert(entry->consumable, "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
  entry->count = AddFinite(entry->count, engine::Prefs::GetInt(kBalanceKey, 0));
  Store();
}

}  // namespace store
