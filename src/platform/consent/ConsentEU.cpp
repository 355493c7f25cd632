#include "src/platform/consent/ConsentEU.h"

#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ConsentEU::Initialize(const TLConsentSetting& setting) {
  Debugger::Assert(static_cast<bool>(termsOfServiceToggle), "ConsentEU.Initialize termsOfServiceToggle is null");
  Debugger::Assert(static_cast<bool>(targetingAdsToggle), "ConsentEU.Initialize targetingAdsToggle is null");
  for (auto* toggle : {termsOfServiceToggle.get(), targetingAdsToggle.get()})
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  SetStartButton(startButtonImage.get(), buttonSprites, false, "ConsentEU");
  FormatLabel(termsOfServiceCompanyLabel.get(), setting, "ConsentEU.Initialize termsOfServiceCompanyLabel");
  FormatLabel(personalCompanyLabel.get(), setting, "ConsentEU.Initialize personalCompanyLabel");
}

void ConsentEU::OnValueChangeTermsOfServiceToggle() { CheckToggleStatus(); }

void ConsentEU::OnValueChangeTargetingAdsToggle() { CheckToggleStatus(); }

void ConsentEU::CheckToggleStatus() {
  SetStartButton(startButtonImage.get(), buttonSprites, IsOn(termsOfServiceToggle), "ConsentEU");
}

void ConsentEU::OnClickStartPlayingButton() {
  Debugger::Assert(static_cast<bool>(termsOfServiceToggle), "ConsentEU.OnClickStartPlayingButton termsOfServiceToggle is null");
  if (!IsOn(termsOfServiceToggle)) return;
  Platform::SetIsTOSAgreed(true);
  Platform::SetIsTargetingAdsAgreed(IsOn(targetingAdsToggle));
  OnDidClickStartPlaying.Invoke();
}

}  // namespace platform
