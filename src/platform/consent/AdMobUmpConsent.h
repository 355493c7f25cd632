#pragma once
// The consent-service adapter over the consent SDK. A preparing load, started after the
// code is loaded, asks whether consent is needed and loads the form; the first-run
// request waits for it and shows that form when there is one. The request from the
// settings asks the SDK afresh every time.
//
// The SDK answers on a thread of its own: its callbacks only record the answer, which
// the waiting task reads on the main thread once per frame. An update or a form load
// that has not answered after kSdkTimeoutSeconds ends as an error with the message
// "timeout", and its late answer is ignored; a shown form waits for the player as long
// as it takes.
#include <optional>
#include <string>

#include "sdk/consent/ConsentTypes.h"
#include "src/platform/consent/IUmpConsent.h"

namespace platform {

class AdMobUmpConsent final : public IUmpConsent {
 public:
  static constexpr double kSdkTimeoutSeconds = 10;
  static constexpr const char* kTimeoutMessage = "timeout";

  // Registers the preparing load with the after-code-loaded phase; returns its id.
  static int RegisterStartup();
  // The preparing load; nobody waits for it.
  static engine::Task<void> Load();

  engine::Task<UmpResult> Show() override;
  engine::Task<UmpResult> ShowAgain() override;

  // What the preparing load left for the first-run request (BeforeLoad until it ends).
  static UmpStatusType Status();
  static std::string Message();
  static std::optional<sdk::consent::ConsentForm> consentForm();
};

}  // namespace platform
