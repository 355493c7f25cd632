#pragma once
// The attribution SDK's host behaviour: on its start (a frame after the manager made it)
// it initialises and starts the SDK, then runs the manager's after-initialise chain.
// The SDK's callbacks reach the host object as messages on the main thread
// ("onConversionDataSuccess" and the three others); this script copies the install's
// campaign data into the profile, where the event-log record reads them.
#include <string>

#include "engine/core/Component.h"

namespace analytics {

class AppsFlyerObjectScript : public engine::Component {
 public:
  static constexpr const char* kConversionDataSuccess = "onConversionDataSuccess";
  static constexpr const char* kConversionDataFail = "onConversionDataFail";
  static constexpr const char* kAppOpenAttribution = "onAppOpenAttribution";
  static constexpr const char* kAppOpenAttributionFailure = "onAppOpenAttributionFailure";

  // The host template "AppsFlyerObject": an object with this script (the composition
  // root registers it before the first scene).
  static void RegisterTemplate();

  void Awake() override;
  void Start() override;

  void onConversionDataSuccess(const std::string& json);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& json);
  void onAppOpenAttributionFailure(const std::string& error);

  std::string devKey;
  std::string appID;
  std::string UWPAppID;
  bool isDebug = false;
  bool getConversionData = false;
};

}  // namespace analytics
