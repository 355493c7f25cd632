#include "src/store/Wallet.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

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
  if (!w) SvcPlatform::Diagnostics::Debugger::Error("Wallet.current is null");
  return w;
}

void Wallet::SetCurrent(std::shared_ptr<WalletInstance> wallet) { S().current = std::move(wallet); }

bool Wallet::IsValid() {
  WalletInstance* w = Quiet();
  return w && w->loaded();
}

void Wallet::Gain(const std::string& inventoryItemId, int32_t count, const std::string& where) {
  if (WalletInstance* w = current()) w->Gain(inventoryItemId, count, where);
}

int32_t Wallet::GetItemCount(const std::string& id) {
  WalletInstance* w = current();
  return w ? w->GetItemCount(id) : 0;
}

bool Wallet::Save() {
  WalletInstance* w = current();
  return w && w->Save();
}

bool Wallet::hasNonConsumable() {
  WalletInstance* w = current();
  return w && w->hasNonConsumable();
}

foundation::AtomicEvent<InventoryItem, int32_t>& Wallet::itemChangedCallback() { return S().itemChanged; }
foundation::AtomicEvent<>& Wallet::loadingDoneCallback() { return S().loadingDone; }

}  // namespace store
