#include "src/analytics/appsflyer/CustomAppsFlyerObjectScript.h"

#include "src/analytics/appsflyer/AppsFlyerObjectScript.h"
#include "src/foundation/core/Debugger.h"

namespace analytics {

using SvcPlatform::Diagnostics::Debugger;

void CustomAppsFlyerObjectScript::Awake() {
  Handle(AppsFlyerObjectScript::kConversionDataSuccess, &CustomAppsFlyerObjectScript::onConversionDataSuccess);
  Handle(AppsFlyerObjectScript::kConversionDataFail, &CustomAppsFlyerObjectScript::onConversionDataFail);
  Handle(AppsFlyerObjectScript::kAppOpenAttribution, &CustomAppsFlyerObjectScript::onAppOpenAttribution);
  Handle(AppsFlyerObjectScript::kAppOpenAttributionFailure, &CustomAppsFlyerObjectScript::onAppOpenAttributionFailure);
}

void CustomAppsFlyerObjectScript::onConversionDataSuccess(const std::string& json) {
  Debugger::Verbose("didReceiveConversionData " + json);
}

void CustomAppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
  Debugger::Verbose("didReceiveConversionDataWithError " + error);
}

void CustomAppsFlyerObjectScript::onAppOpenAttribution(const std::string& json) {
  Debugger::Verbose("onAppOpenAttribution " + json);
}

void CustomAppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
  Debugger::Verbose("onAppOpenAttributionFailure " + error);
}

}  // namespace analytics
