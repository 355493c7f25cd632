#include "src/store/ads/AdSettingSender.h"

#include "engine/prefs/Prefs.h"
#include "sdk/social/AdNetworkSettings.h"
#include "src/foundation/core/Debugger.h"

namespace Tollary::Promotion {

void AdSettingSender::Send() {
  using SvcPlatform::Diagnostics::Debugger;
  if (engine::Prefs::HasKey(kLduKey)) {
    Debugger::Verbose("Promotion LDU already enabled");
    return;
  }
  // Country and state 0: the network works out the region itself.
  sdk::social::AdNetworkSettings::Shared().SetDataProcessingOptions({"LDU"}, 0, 0);
  engine::Prefs::SetInt(kLduKey, 1);
  Debugger::Verbose("Promotion LDU enabled");
}

}  // namespace Tollary::Promotion
