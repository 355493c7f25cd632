#pragma once
// The gift service's settings: the "bellhaven" object of each environment in the backend
// configuration. One slot, read on first use (an empty slot is read again next time) and
// replaced whenever the target environment changes. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/core/Json.h"
#include "src/network/config/EnvironmentsString.h"

namespace account::gift {

struct BellhavenConfig {
  static constexpr int32_t kDefaultTimeOutSec = 15;

  std::string url;                          // root of the three paths
  int32_t timeOutSec = kDefaultTimeOutSec;  // idle time-out of each request

  // The after-assemblies-loaded hook: follows changes of the target environment.
  static void AfterAssembliesLoaded();
  // None and 15 without settings.
  static std::optional<std::string> Url();
  static int32_t TimeOutSec();

  static void ResetForTesting();

 private:
  static const std::optional<BellhavenConfig>& Config();
  static void OnChangeTargetEnvironment(SvcBQConfig::Environment env);
};
NF_JSON_RECORD(BellhavenConfig, url, timeOutSec)

}  // namespace account::gift
