#include "src/platform/consent/ATTPrePrompt.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"

namespace platform {
namespace {

struct Shared final : engine::AppService {
  explicit Shared(engine::App&) {}
  engine::UIEvent<> onDidClickContinue;
};

}  // namespace

engine::UIEvent<>& ATTPrePrompt::OnDidClickContinue() { return engine::App::Current().Service<Shared>().onDidClickContinue; }

void ATTPrePrompt::Awake() { Hide(); }

void ATTPrePrompt::Show() { gameObject()->SetActive(true); }

void ATTPrePrompt::Hide() { gameObject()->SetActive(false); }

void ATTPrePrompt::OnClickConitinue() {
  OnDidClickContinue().Invoke();
  Hide();
}

}  // namespace platform
