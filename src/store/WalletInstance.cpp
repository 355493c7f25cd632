#include "src/store/WalletInstance.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/Profile.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace store {
namespace {

using SvcPlatform::Diagnostics::Debugger;

std::string FloatText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

float RoundedUnitPrice(float unitPrice) { return std::nearbyint(unitPrice * 10000.0f) / 10000.0f; }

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

InventoryItem& WalletInstance::Entry(const std::string& id) {
  for (auto& item : items_)
    if (item.id == id) return item;
  items_.push_back(MakeEntry(id));
  return items_.back();
}

void WalletInstance::CheckLoaded() const {
  if (!loaded_) Debugger::Error("Accessing Unloaded Wallet");
}

bool WalletInstance::Load() {
  loaded_ = true;
  return LoadFromJson(engine::Prefs::GetString(kStoredKey, ""), false);
}

bool WalletInstance::LoadFromJson(const std::string& json, bool ignoreChangedEvent) {
  loaded_ = true;
  const auto list = nlohmann::json::parse(json, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    Debugger::Warning("Error loading wallet_inventory");
  } else {
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
      const std::string id = list[i].is_string() ? list[i].get<std::string>() : std::string();
      const double read = list[i + 1].is_number() ? list[i + 1].get<double>() : std::nan("");
      if (!std::isfinite(read) || read < -2147483648.0 || read > 2147483647.0) {
        // A count this wallet cannot hold: the entry keeps what it had.
        Debugger::Warning("Wallet.Load count of " + id + " is not a 32-bit number; kept as it was");
        continue;
      }
      const auto count = static_cast<int32_t>(std::nearbyint(read));
      InventoryItem* entry = nullptr;
      for (auto& item : items_)
        if (item.id == id) entry = &item;
      if (!entry) {
        if (!cntx_ || id.empty() || !cntx_->GetInventoryItemByID(id)) {
          Debugger::Warning("Wallet.Load ItemID Not Found : " + id);
          continue;
        }
        entry = &Entry(id);
      }
      entry->count = count;
      if (!ignoreChangedEvent) Wallet::itemChangedCallback().Raise(*entry, count);
    }
  }
  Wallet::loadingDoneCallback().Raise();
  return loaded_;
}

bool WalletInstance::Save() {
  if (!loaded_) {
    Debugger::Error("Can't Save non initialized Wallet");
    return false;
  }
  engine::Prefs::SetString(kStoredKey, ToJson());
  engine::Prefs::Save();
  return true;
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

void WalletInstance::Gain(const std::string& inventoryItemId, int32_t count, const std::string& where) {
  CheckLoaded();
  Debugger::Log("wallet.Gain : " + inventoryItemId + "  count:" + std::to_string(count));
  InventoryItem& entry = Entry(inventoryItemId);
  if (!entry.IsInfinite()) {
    entry.count = static_cast<int32_t>(static_cast<uint32_t>(entry.count) + static_cast<uint32_t>(count));
  }
  const InventoryItem snapshot = entry;
  Wallet::itemChangedCallback().Raise(snapshot, count);
  if (where == "restore") return;
  const char* event = where == "iap" ? "Cofferton_Buy" : "Cofferton_Earn";
  platform::AnalyticsServices::LogEvent(event, {snapshot.id, std::to_string(count), std::to_string(snapshot.count),
                                               platform::Profile::LastStageName(), where,
                                               FloatText(RoundedUnitPrice(snapshot.unitPrice))});
}

bool WalletInstance::hasNonConsumable() const {
  for (const auto& item : items_)
    if (!item.consumable && item.count > 0) return true;
  return false;
}

}  // namespace store
