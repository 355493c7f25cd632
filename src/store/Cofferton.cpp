#include "src/store/Cofferton.h"

#include "engine/core/App.h"
#include "src/platform/Profile.h"
#include "src/store/Wallet.h"

namespace store {

namespace {
struct PayerFlag final : engine::AppService {
  explicit PayerFlag(engine::App&) {}
  bool rich = false;
};
}  // namespace

bool Cofferton::IsRich() {
  auto* app = engine::App::TryCurrent();
  if (!app) return false;
  auto& flag = app->Service<PayerFlag>();
  if (!flag.rich && Wallet::IsValid() && Wallet::hasNonConsumable()) flag.rich = true;
  return flag.rich || platform::Profile::IsIapWhale();
}

void Cofferton::SetRich(bool rich) { engine::App::Current().Service<PayerFlag>().rich = rich; }

}  // namespace store
