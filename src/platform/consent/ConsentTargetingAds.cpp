#include "src/platform/consent/ConsentTargetingAds.h"

#include "engine/ui/EventSystem.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ConsentTargetingAds::Initialize(const TLConsentSetting& setting) {
  FormatLabel(termsOfServiceLabel.get(), setting, "ConsentTargetingAds.Initialize termsOfServiceLabel");
}

void ConsentTargetingAds::Show() {
  Debugger::Assert(engine::ui::EventSystem::current() != nullptr, "ConsentTargetingAds.Show EventSystem is null");
  Debugger::Assert(static_cast<bool>(targetingAdsToggle), "ConsentTargetingAds.Show targetingAdsToggle is null");
  if (targetingAdsToggle) targetingAdsToggle->SetIsOnWithoutNotify(Platform::IsTargetingAdsAgreed());
  ConsentWindow::Show();
}

void ConsentTargetingAds::OnClickTargetingAdsToggle(engine::ui::Toggle* toggle) {
  Debugger::Assert(toggle != nullptr, "ConsentTargetingAds.OnClickTargetingAdsToggle toggle is null");
  if (toggle) Platform::SetIsTargetingAdsAgreed(toggle->isOn());
}

void ConsentTargetingAds::OnClickSaveButton() { OnDidClickSave.Invoke(); }

}  // namespace platform
