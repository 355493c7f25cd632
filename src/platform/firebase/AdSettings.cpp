#include "src/platform/firebase/AdSettings.h"

#include "sdk/social/AdNetworkSettings.h"

namespace platform {

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options) {
  sdk::social::AdNetworkSettings::Shared().SetDataProcessingOptions(options);
}

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  sdk::social::AdNetworkSettings::Shared().SetDataProcessingOptions(options, country, state);
}

}  // namespace platform
