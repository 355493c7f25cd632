#include "src/platform/consent/UmpHelper.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace platform {
namespace {

struct Installed final : engine::AppService {
  explicit Installed(engine::App&) {}
  std::shared_ptr<IUmpConsent> umpConsent;
};

std::shared_ptr<IUmpConsent> Current() {
  auto* app = engine::App::TryCurrent();
  auto* installed = app ? app->FindService<Installed>() : nullptr;
  return installed ? installed->umpConsent : nullptr;
}

engine::Task<UmpResult> NoInstance() { return engine::FromResult(UmpResult{UmpStatusType::NoInstance, UmpHelper::kNoInstanceMessage}); }

}  // namespace

void UmpHelper::SetUmpConsent(std::shared_ptr<IUmpConsent> consent) {
  SvcPlatform::Diagnostics::Debugger::Assert(static_cast<bool>(consent), "UmpHelper.SetUmpConsent consent is null");
  engine::App::Current().Service<Installed>().umpConsent = std::move(consent);
}

engine::Task<UmpResult> UmpHelper::ShowConsent() {
  auto consent = Current();
  if (!consent) return NoInstance();
  return consent->Show();
}

engine::Task<UmpResult> UmpHelper::ShowConsentAgain() {
  auto consent = Current();
  if (!consent) return NoInstance();
  return consent->ShowAgain();
}

}  // namespace platform
