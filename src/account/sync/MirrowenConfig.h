#pragma once
// The sync service's settings: the "mirrowen" object of each environment in the backend
// configuration. One slot, read on first use (an empty slot is read again next time) and
// replaced whenever the target environment changes. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/core/Json.h"
#include "src/network/config/EnvironmentsString.h"

namespace account::sync {

struct MirrowenConfig {
  std::string url;            // root of the four paths
  int32_t timeOutSec = 15;    // idle time-out of each request
  bool useAnonymousSync = false;  // a device without a linked social account may sync

  // The after-assemblies-loaded hook: follows changes of the target environment.
  static void AfterAssembliesLoaded();
  // None, 15 and false without settings.
  static std::optional<std::string> Url();
  static int32_t TimeOutSec();
  static bool UseAnonymousSync();
  static bool HasConfig();

  static void ResetForTesting();

 private:
  static const std::optional<MirrowenConfig>& Config();
  static void UpdateConfig();
  static void OnChangeTargetEnvironment(SvcBQConfig::Environment env);
};
NF_JSON_RECORD(MirrowenConfig, url, timeOutSec, useAnonymousSync)

}  // namespace account::sync
