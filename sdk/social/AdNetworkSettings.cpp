#include "sdk/social/AdNetworkSettings.h"

namespace sdk::social {

AdNetworkSettings::AdNetworkSettings() : StandIn("AdNetworkSettings", Delivery::Inline) {}

AdNetworkSettings::~AdNetworkSettings() { StopReports(); }

AdNetworkSettings& AdNetworkSettings::Shared() {
  static AdNetworkSettings settings;
  return settings;
}

void AdNetworkSettings::SetDataProcessingOptions(const std::vector<std::string>& options) {
  Set({options, std::nullopt, std::nullopt});
}

void AdNetworkSettings::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  Set({options, country, state});
}

void AdNetworkSettings::Set(DataProcessingOptions value) {
  Enter("SetDataProcessingOptions", value.Args());
  setting_.Set(std::move(value));
}

std::optional<DataProcessingOptions> AdNetworkSettings::dataProcessingOptions() const { return setting_.Get(); }

void AdNetworkSettings::Reset() {
  ResetHarness();
  setting_.Clear();
}

}  // namespace sdk::social
