#pragma once
// Another receiver of the attribution SDK's callbacks, for a host template that wants
// them logged only: the same four messages, the same log lines, nothing kept.
#include <string>

#include "engine/core/Component.h"

namespace analytics {

class CustomAppsFlyerObjectScript : public engine::Component {
 public:
  void Awake() override;
  void onConversionDataSuccess(const std::string& json);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& json);
  void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace analytics
