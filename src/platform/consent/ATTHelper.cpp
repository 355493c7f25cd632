#include "src/platform/consent/ATTHelper.h"

#include "engine/app/Screen.h"
#include "engine/prefs/Prefs.h"
#include "sdk/tracking/TrackingPlugin.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Profile.h"
#include "src/platform/consent/TLConsentBehaviour.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ATTHelper::OnEnable() {
  continueSubscription_ = ATTPrePrompt::OnDidClickContinue().Add([this] { OnClickConitinue(); });
}

void ATTHelper::OnDisable() {
  ATTPrePrompt::OnDidClickContinue().Remove(continueSubscription_);
  continueSubscription_ = 0;
}

bool ATTHelper::isFirstRun() {
  if (!engine::Prefs::HasKey("InstallVersion")) return true;
  return engine::Prefs::GetString("InstallVersion", "") == Profile::CurrentVersion();
}

void ATTHelper::Begin() {
  if (isFirstRun()) ShowATTAlert();
  else ShowPrePrompt();
}

void ATTHelper::ShowATTAlert() {
  Debugger::Log("ATT.ShowATTAlert : Requesting authorization...");
  if (onRequest) onRequest();
  sdk::tracking::TrackingPlugin::Shared().RequestAuthorization();
}

void ATTHelper::ShowPrePrompt() {
  ShowPrePromptWithOrientation(IsLandscape(engine::Screen::orientation()) ? 1 : 0);
}

void ATTHelper::ShowPrePromptWithOrientation(int index) {
  Debugger::Assert(!prepromts.empty(), "ATTHelper.ShowPrePromptWithOrientation prepromts is empty");
  for (size_t i = 0; i < prepromts.size(); ++i) {
    ATTPrePrompt* screen = prepromts[i].get();
    Debugger::Assert(screen != nullptr, "ATTHelper.ShowPrePromptWithOrientation prepromts[" + std::to_string(i) + "] is null");
    if (!screen) continue;
    if (static_cast<int>(i) == index) screen->Show();
    else screen->Hide();
  }
}

void ATTHelper::OnClickConitinue() { ShowATTAlert(); }

}  // namespace platform
