#include "src/platform/consent/ConsentWorld.h"

#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ConsentWorld::Initialize(const TLConsentSetting& setting) {
  Debugger::Assert(static_cast<bool>(termsOfServiceToggle), "ConsentWorld.Initialize termsOfServiceToggle is null");
  if (termsOfServiceToggle) termsOfServiceToggle->SetIsOnWithoutNotify(false);
  SetStartButton(startButtonImage.get(), buttonSprites, false, "ConsentWorld");
  FormatLabel(termsOfServiceLabel.get(), setting, "ConsentWorld.Initialize termsOfServiceLabel");
}

void ConsentWorld::OnValueChangeTermsOfServiceToggle() { CheckToggleStatus(); }

void ConsentWorld::CheckToggleStatus() {
  SetStartButton(startButtonImage.get(), buttonSprites, IsOn(termsOfServiceToggle), "ConsentWorld");
}

void ConsentWorld::OnClickStartPlayingButton() {
  Debugger::Assert(static_cast<bool>(termsOfServiceToggle), "ConsentWorld.OnClickStartPlayingButton termsOfServiceToggle is null");
  if (!IsOn(termsOfServiceToggle)) return;
  Platform::SetIsTOSAgreed(true);
  OnDidClickStartPlaying.Invoke();
}

}  // namespace platform
