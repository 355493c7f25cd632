#pragma once
// The consent flow's way to the consent service: one installed implementation (per App;
// the composition root installs it after the code is loaded), or an answer of NoInstance.
#include <memory>

#include "src/platform/consent/IUmpConsent.h"

namespace platform {

class UmpHelper {
 public:
  static constexpr const char* kNoInstanceMessage = "IUmpConsent impl does not exist";

  static void SetUmpConsent(std::shared_ptr<IUmpConsent> consent);
  static engine::Task<UmpResult> ShowConsent();
  static engine::Task<UmpResult> ShowConsentAgain();
};

}  // namespace platform
