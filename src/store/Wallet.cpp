#include "src/store/Wallet.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"

namespace store {
namespace {

struct WalletState final : engine::AppService {
  explicit WalletState(engine::App&) {}
  std::shared_ptr<WalletInstance> current;
  foundation::AtomicEvent<InventoryItem, int32_t> itemChanged;
  foundation::AtomicEvent<> loadingDone;
};

WalletState& S() { return engine::App::Current().Service<WalletState>(); }

WalletInstance* Quiet() {
  auto* app = engine::App::TryCurrent();
  auto* s = app ? app->FindService<WalletState>() : nullptr;
  return s ? s->current.get() : nullptr;
}

}  // namespace

WalletInstance* Wallet::current() {
  WalletInstance* w = Quiet();
  if (!w) engine::Console::LogError("Wallet.current is null");
  return w;
}

void Wallet::SetCurrent(std::shared_ptr<WalletInstance> wallet) {
  auto& s = S();
  if (s.current && s.current->loaded()) s.current->Save();
  s.current = std::move(wallet);
}

bool Wallet::IsValid() {
  WalletInstance* w = Quiet();
  return w && w->loaded();
}

void Wallet::Gain(const ShopItem& newItem, const std::string& where) {
  if (WalletInstance* w = current()) w->Gain(newItem, where);
}

void Wallet::Gain(const std::string& inventoryItemId, int32_t count, const std::string& where) {
  if (WalletInstance* w = current()) w->Gain(inventoryItemId, count, where);
}

bool Wallet::Use(const std::string& id, int32_t count, const std::string& where) {
  WalletInstance* w = current();
  return w && w->Use(id, count, where);
}

void Wallet::Refund(const ShopItem& newItem) {
  if (WalletInstance* w = current()) w->Refund(newItem);
}

const InventoryItem* Wallet::Get(const std::string& id) {
  WalletInstance* w = current();
  return w ? w->Get(id) : nullptr;
}

int32_t Wallet::GetItemCount(const std::string& id) {
  WalletInstance* w = current();
  return w ? w->GetItemCount(id) : 0;
}

bool Wallet::Save() {
  WalletInstance* w = current();
  return w && w->Save();
}

bool Wallet::LoadFromJson(const std::string& json, bool ignoreChangedEvent) {
  WalletInstance* w = current();
  return w && w->LoadFromJson(json, ignoreChangedEvent);
}

std::string Wallet::ToJson() {
  WalletInstance* w = current();
  return w ? w->ToJson() : std::string();
}

const std::vector<InventoryItem>& Wallet::inventory() {
  static const std::vector<InventoryItem> none;
  WalletInstance* w = current();
  return w ? w->inventory() : none;
}

bool Wallet::hasNonConsumable() {
  WalletInstance* w = current();
  return w && w->hasNonConsumable();
}

void Wallet::MigrationFromBalanceToInventory(const std::string& inventoryItemId) {
  if (WalletInstance* w = current()) w->MigrationFromBalanceToInventory(inventoryItemId);
}

foundation::AtomicEvent<InventoryItem, int32_t>& Wallet::itemChangedCallback() { return S().itemChanged; }
foundation::AtomicEvent<>& Wallet::loadingDoneCallback() { return S().loadingDone; }

void Wallet::FireItemChangedEvent(const InventoryItem& item, int32_t count) {
  if (Quiet() && itemChangedCallback().HasSubscribers()) itemChangedCallback().Raise(item, count);
}

void Wallet::FireLoadingDoneEvent() {
  if (Quiet() && loadingDoneCallback().HasSubscribers()) loadingDoneCallback().Raise();
}

}  // namespace store
