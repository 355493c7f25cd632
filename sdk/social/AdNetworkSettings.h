#pragma once
// Stand-in for the ad network SDK's static data-processing setting, which the ad
// network reads when it next serves. It has no callbacks; the calls and the last
// setting can be read back.
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/StandIn.h"
#include "sdk/social/DataProcessingSetting.h"

namespace sdk::social {

class AdNetworkSettings : public StandIn {
 public:
  AdNetworkSettings();
  ~AdNetworkSettings() override;
  static AdNetworkSettings& Shared();

  void SetDataProcessingOptions(const std::vector<std::string>& options);
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  // The last setting given; none before the first.
  std::optional<DataProcessingOptions> dataProcessingOptions() const;
  void Reset();

 private:
  void Set(DataProcessingOptions value);
  DataProcessingSetting setting_;
};

}  // namespace sdk::social
