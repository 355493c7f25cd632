#include "src/platform/consent/ConsentKR.h"

#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ConsentKR::Initialize(const TLConsentSetting&) {
  Debugger::Assert(static_cast<bool>(tosToggle), "ConsentKR.Initialize tosToggle is null");
  Debugger::Assert(static_cast<bool>(privacyPolicyToggle), "ConsentKR.Initialize privacyPolicyToggle is null");
  Debugger::Assert(static_cast<bool>(targetingAdsToggle), "ConsentKR.Initialize targetingAdsToggle is null");
  for (auto* toggle : {tosToggle.get(), privacyPolicyToggle.get(), targetingAdsToggle.get()})
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  CheckToggleStatus();
}

void ConsentKR::OnClickTermsOfServiceToggle() { CheckToggleStatus(); }

void ConsentKR::OnClickProtectionPolicyToggle() { CheckToggleStatus(); }

void ConsentKR::CheckToggleStatus() { SetStartButton(startBtnImage.get(), btnSprites, BothAccepted(), "ConsentKR"); }

void ConsentKR::OnClickStartPlayingButton() {
  Debugger::Assert(static_cast<bool>(tosToggle) && static_cast<bool>(privacyPolicyToggle),
                   "ConsentKR.OnClickStartPlayingButton toggles are null");
  if (!BothAccepted()) return;
  Platform::SetIsTOSAgreed(true);
  Platform::SetIsTargetingAdsAgreed(IsOn(targetingAdsToggle));
  OnDidClickStartPlaying.Invoke();
}

}  // namespace platform
