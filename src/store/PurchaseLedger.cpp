#include "src/store/PurchaseLedger.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsKeys.h"
#include "src/foundation/core/Configuration.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/IAPHelper.h"
#include "src/store/Wallet.h"

namespace store {
namespace {

using Entry = PurchaseLedger::Entry;

struct LedgerState final : engine::AppService {
  explicit LedgerState(engine::App&) {}
  foundation::AtomicEvent<std::string, std::string> paid;
};

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::App::Current().clock().UtcNow().time_since_epoch())
      .count();
}

std::string KeyOf(const std::string& orderId) { return PurchaseLedger::kEntryPrefix + orderId; }

// Keeps a text the ledger cannot read where nothing overwrites it.
void MoveAside(const std::string& text, const std::string& what) {
  int n = 1;
  while (engine::Prefs::HasKey(PurchaseLedger::kAsidePrefix + std::to_string(n))) ++n;
  const std::string aside = PurchaseLedger::kAsidePrefix + std::to_string(n);
  engine::Prefs::SetString(aside, text);
  engine::Console::LogError("PurchaseLedger : " + what + " cannot be read; kept under " + aside);
}

std::optional<Entry> Parse(const std::string& orderId, const nlohmann::json& e) {
  if (!e.is_object()) return std::nullopt;
  const auto text = [&e](const char* name) -> std::optional<std::string> {
    auto it = e.find(name);
    if (it == e.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  const auto flag = [&e](const char* name) -> std::optional<bool> {
    auto it = e.find(name);
    if (it == e.end()) return false;
    if (!it->is_boolean()) return std::nullopt;
    return it->get<bool>();
  };
  Entry entry;
  entry.orderId = orderId;
  const auto storeOrderId = e.contains("storeOrderId") ? text("storeOrderId") : std::optional<std::string>(orderId);
  const auto shopItemId = text("shopItemId");
  const auto paid = flag("paid");
  const auto confirmed = flag("confirmed");
  if (!storeOrderId || !shopItemId || shopItemId->empty() || !paid || !confirmed) return std::nullopt;
  entry.storeOrderId = *storeOrderId;
  entry.shopItemId = *shopItemId;
  entry.paid = *paid;
  entry.confirmed = *confirmed;
  if (auto at = e.find("at"); at != e.end() && at->is_number_integer()) entry.at = at->get<int64_t>();
  return entry;
}

void Write(const Entry& e) {
  const nlohmann::json row = {{"storeOrderId", e.storeOrderId}, {"shopItemId", e.shopItemId}, {"paid", e.paid},
                              {"confirmed", e.confirmed}, {"at", e.at}};
  engine::Prefs::SetString(KeyOf(e.orderId), row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Earlier builds kept the whole ledger as one JSON array under kStoredKey; its entries
// become one setting each, and what cannot be read is moved aside.
void Migrate() {
  if (!engine::Prefs::HasKey(PurchaseLedger::kStoredKey)) return;
  const std::string text = engine::Prefs::GetString(PurchaseLedger::kStoredKey, "");
  engine::Prefs::DeleteKey(PurchaseLedger::kStoredKey);
  if (text.empty()) return;
  const auto list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    MoveAside(text, "the stored ledger");
    return;
  }
  const int64_t now = Now();
  for (const auto& e : list) {
    const bool named = e.is_object() && e.contains("orderId") && e["orderId"].is_string() &&
                       !e["orderId"].get<std::string>().empty();
    std::optional<Entry> entry = named ? Parse(e["orderId"].get<std::string>(), e) : std::nullopt;
    if (!entry) {
      MoveAside(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "a stored ledger entry");
      continue;
    }
    if (engine::Prefs::HasKey(KeyOf(entry->orderId))) continue;
    // Those builds confirmed an order right after paying it.
    entry->confirmed = entry->paid;
    entry->at = now;
    Write(*entry);
  }
}

std::optional<Entry> Load(const std::string& orderId) {
  const std::string key = KeyOf(orderId);
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  const std::string text = engine::Prefs::GetString(key, "");
  std::optional<Entry> entry = Parse(orderId, nlohmann::json::parse(text, nullptr, false));
  if (!entry) {
    MoveAside(text, "the entry of order " + orderId);
    engine::Prefs::DeleteKey(key);
  }
  return entry;
}

std::vector<Entry> ReadAll() {
  Migrate();
  std::vector<Entry> entries;
  const size_t prefix = std::char_traits<char>::length(PurchaseLedger::kEntryPrefix);
  for (const auto& key : engine::PrefsKeysWithPrefix(PurchaseLedger::kEntryPrefix))
    if (auto entry = Load(key.substr(prefix))) entries.push_back(std::move(*entry));
  return entries;
}

void MarkConfirmed(Entry& entry) {
  if (entry.confirmed) return;
  // Only the bound on the ledger reads this mark: it reaches the disk with the next save.
  entry.confirmed = true;
  Write(entry);
}

void Confirm(Entry& entry) {
  if (IAPHelper::ConfirmOrder(entry.storeOrderId, entry.shopItemId)) MarkConfirmed(entry);
}

}  // namespace

std::string PurchaseLedger::OrderKey(const std::string& storeOrderId, const std::string& productId,
                                     const std::string& receipt) {
  if (!storeOrderId.empty()) return storeOrderId;
  // FNV-1a over the product and the receipt: the same answer gives the same key.
  uint64_t hash = 14695981039346656037ull;
  for (const std::string* part : {&productId, &receipt}) {
    for (unsigned char c : *part) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xffu) * 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return "receipt." + productId + "." + text;
}

bool PurchaseLedger::Record(const std::string& orderId, const std::string& shopItemId,
                            std::optional<std::string> storeOrderId) {
  if (orderId.empty()) return false;
  Migrate();
  if (engine::Prefs::HasKey(KeyOf(orderId))) return false;
  engine::Console::Log("PurchaseLedger.Record : " + orderId + " " + shopItemId);
  Write({orderId, storeOrderId.value_or(orderId), shopItemId, false, false, Now()});
  engine::Prefs::Save();
  return true;
}

std::optional<PurchaseLedger::Entry> PurchaseLedger::Find(const std::string& orderId) {
  if (orderId.empty()) return std::nullopt;
  Migrate();
  return Load(orderId);
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::Entries() { return ReadAll(); }

void PurchaseLedger::MarkConfirmed(const std::string& orderId) {
  if (auto entry = Find(orderId)) store::MarkConfirmed(*entry);
}

bool PurchaseLedger::Pay(const std::string& orderId) {
  std::optional<Entry> entry = Find(orderId);
  if (!entry) {
    engine::Console::LogError("PurchaseLedger.Pay : no delivered order " + orderId);
    return false;
  }
  if (entry->paid) {
    engine::Console::Log("PurchaseLedger.Pay : " + orderId + " was paid before; confirmed only");
    Confirm(*entry);
    return true;
  }
  CoffertonInstance* context = CoffertonInstance::Instance();
  const ShopItem* item = context ? context->GetShopItemByID(entry->shopItemId) : nullptr;
  if (!item || !Wallet::IsValid()) {
    engine::Console::LogError("PurchaseLedger.Pay : " + orderId + " cannot be paid now (" +
                              (item ? "no wallet" : "no shop item " + entry->shopItemId) + "); the store keeps it");
    return false;
  }
  entry->paid = true;
  Write(*entry);
  Wallet::Gain(*item, "iap");
  // The wallet's text and the paid mark reach the disk in this one save.
  const bool saved = Wallet::Save();
  try {
    onPaid().Raise(entry->shopItemId, orderId);
  } catch (...) {
    engine::Console::LogError("PurchaseLedger : a paid-order listener failed: " + engine::DescribeException(std::current_exception()));
  }
  if (saved) Confirm(*entry);
  else engine::Console::LogError("PurchaseLedger.Pay : " + orderId + " paid but not saved; the store keeps it");
  return true;
}

int PurchaseLedger::PayUnpaid() {
  const int32_t keepDays = SvcModule::ConfigurationSystem::Configuration::Get<int32_t>(kKeepDaysConfigKey, kDefaultKeepDays);
  const int64_t oldest = Now() - static_cast<int64_t>(keepDays) * 24 * 3600;
  int paid = 0;
  for (const auto& e : ReadAll()) {
    if (e.paid && e.confirmed && e.at < oldest) {
      engine::Prefs::DeleteKey(KeyOf(e.orderId));
      continue;
    }
    if (!e.paid && Pay(e.orderId)) ++paid;
  }
  return paid;
}

foundation::AtomicEvent<std::string, std::string>& PurchaseLedger::onPaid() {
  return engine::App::Current().Service<LedgerState>().paid;
}

}  // namespace store
