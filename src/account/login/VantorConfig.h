#pragma once
// The login service's settings: the "vantor" object of each environment in the backend
// configuration. The current settings sit in one slot, read on first use (an empty slot
// is read again next time) and replaced whenever the target environment changes.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/core/Json.h"
#include "src/network/config/EnvironmentsString.h"

namespace account {

struct VantorConfig {
  std::string loginUrl;   // root of "/CreateId", "/Login", "/DeleteId"
  std::string socialUrl;  // root of "/GetSocialId", "/LinkSocialId", "/UnlinkSocialId"
  int32_t timeOutSec = 15;  // idle time-out of each request

  // The slot; reads the target environment's settings while it is empty.
  static const std::optional<VantorConfig>& Config();
  static void UpdateConfig();
  static void OnChangeTargetEnvironment(SvcBQConfig::Environment env);
  // The after-assemblies-loaded hook: follows changes of the target environment.
  static void AfterAssembliesLoaded();

  // None, none and 15 without settings.
  static std::optional<std::string> LoginUrl();
  static std::optional<std::string> SocialUrl();
  static int32_t TimeOutSec();

  static void ResetForTesting();
};
NF_JSON_RECORD(VantorConfig, loginUrl, socialUrl, timeOutSec)

}  // namespace account
