#include "src/store/PurchaseLedger.h"

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/prefs/Prefs.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/IAPHelper.h"
#include "src/store/Wallet.h"

namespace store {
namespace {

struct LedgerState final : engine::AppService {
  explicit LedgerState(engine::App&) {}
  foundation::AtomicEvent<std::string, std::string> paid;
};

std::vector<PurchaseLedger::Entry> Read() {
  std::vector<PurchaseLedger::Entry> entries;
  const std::string text = engine::Prefs::GetString(PurchaseLedger::kStoredKey, "");
  if (text.empty()) return entries;
  const auto list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    engine::Console::LogError("PurchaseLedger : the stored ledger cannot be read: " + text.substr(0, 64));
    return entries;
  }
  for (const auto& e : list) {
    if (!e.is_object() || !e.contains("orderId") || !e["orderId"].is_string()) continue;
    PurchaseLedger::Entry entry;
    entry.orderId = e["orderId"].get<std::string>();
    entry.shopItemId = e.value("shopItemId", "");
    entry.paid = e.value("paid", false);
    entries.push_back(std::move(entry));
  }
  return entries;
}

void Write(const std::vector<PurchaseLedger::Entry>& entries) {
  auto list = nlohmann::json::array();
  for (const auto& e : entries) list.push_back({{"orderId", e.orderId}, {"shopItemId", e.shopItemId}, {"paid", e.paid}});
  engine::Prefs::SetString(PurchaseLedger::kStoredKey, list.dump());
}

}  // namespace

bool PurchaseLedger::Record(const std::string& orderId, const std::string& shopItemId) {
  if (orderId.empty()) return false;
  auto entries = Read();
  for (const auto& e : entries)
    if (e.orderId == orderId) return false;
  engine::Console::Log("PurchaseLedger.Record : " + orderId + " " + shopItemId);
  entries.push_back({orderId, shopItemId, false});
  Write(entries);
  engine::Prefs::Save();
  return true;
}

std::optional<PurchaseLedger::Entry> PurchaseLedger::Find(const std::string& orderId) {
  for (auto& e : Read())
    if (e.orderId == orderId) return e;
  return std::nullopt;
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::Entries() { return Read(); }

bool PurchaseLedger::Pay(const std::string& orderId) {
  auto entries = Read();
  Entry* entry = nullptr;
  for (auto& e : entries)
    if (e.orderId == orderId) entry = &e;
  if (!entry) {
    engine::Console::LogError("PurchaseLedger.Pay : no delivered order " + orderId);
    return false;
  }
  if (entry->paid) {
    engine::Console::Log("PurchaseLedger.Pay : " + orderId + " was paid before; confirmed only");
    IAPHelper::ConfirmOrder(orderId, entry->shopItemId);
    return true;
  }
  CoffertonInstance* context = CoffertonInstance::Instance();
  const ShopItem* item = context ? context->GetShopItemByID(entry->shopItemId) : nullptr;
  if (!item || !Wallet::IsValid()) {
    engine::Console::LogError("PurchaseLedger.Pay : " + orderId + " cannot be paid now (" +
                              (item ? "no wallet" : "no shop item " + entry->shopItemId) + "); the store keeps it");
    return false;
  }
  const std::string shopItemId = entry->shopItemId;
  entry->paid = true;
  Write(entries);
  Wallet::Gain(*item, "iap");
  // The wallet's text and the paid mark reach the disk in this one save.
  const bool saved = Wallet::Save();
  try {
    onPaid().Raise(shopItemId, orderId);
  } catch (...) {
    engine::Console::LogError("PurchaseLedger : a paid-order listener failed: " + engine::DescribeException(std::current_exception()));
  }
  if (saved) IAPHelper::ConfirmOrder(orderId, shopItemId);
  else engine::Console::LogError("PurchaseLedger.Pay : " + orderId + " paid but not saved; the store keeps it");
  return true;
}

int PurchaseLedger::PayUnpaid() {
  int paid = 0;
  for (const auto& e : Read())
    if (!e.paid && Pay(e.orderId)) ++paid;

  return paid;
}

foundation::AtomicEvent<std::string, std::string>& PurchaseLedger::onPaid() {
  return engine::App::Current().Service<LedgerState>().paid;
}

}  // namespace store
