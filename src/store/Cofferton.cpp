#include "src/store/Cofferton.h"

#include "engine/core/App.h"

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
  auto* flag = app->FindService<PayerFlag>();
  return flag && flag->rich;
}

void Cofferton::SetRich(bool rich) { engine::App::Current().Service<PayerFlag>().rich = rich; }

}  // namespace store
