#include "src/platform/PublisherTransfer.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const char* PublisherTransferStateName(PublisherTransferState state) {
  switch (state) {
    case PublisherTransferState::NotInitialized: return "NotInitialized";
    case PublisherTransferState::NotInitializedQuennet: return "NotInitializedQuennet";
    case PublisherTransferState::PublisherMatched: return "PublisherMatched";
    case PublisherTransferState::PublisherNotMatched: return "PublisherNotMatched";
  }
  return "";
}

PublisherTransferState PublisherTransfer::GetTransferState(std::string& currentPublisher) {
  currentPublisher = PlatformContext::GetConfigurationTable().pubid;
  const std::string before = engine::Prefs::GetString(kBeforePublisherKey, "");
  if (Blank(before)) {
    return Lower(currentPublisher) == "quennet" ? PublisherTransferState::NotInitializedQuennet
                                                : PublisherTransferState::NotInitialized;
  }
  return before == currentPublisher ? PublisherTransferState::PublisherMatched : PublisherTransferState::PublisherNotMatched;
}

void PublisherTransfer::Init() {
  std::string current;
  const PublisherTransferState state = GetTransferState(current);
  Debugger::Verbose(std::string("PublisherTransfer. state:") + PublisherTransferStateName(state));
  if (Blank(current)) {
    // A build without a publisher id has nothing to compare against: keep what is stored.
    return;
  }
  switch (state) {
    case PublisherTransferState::NotInitialized:
      engine::Prefs::SetString(kBeforePublisherKey, current);
      engine::Prefs::Save();
      break;
    case PublisherTransferState::NotInitializedQuennet:
    case PublisherTransferState::PublisherNotMatched:
      engine::Prefs::SetString(kBeforePublisherKey, current);
      DeleteConsent();
      engine::Prefs::Save();
      break;
    case PublisherTransferState::PublisherMatched:
      break;
  }
}

void PublisherTransfer::DeleteConsent() {
  Debugger::Info("PublisherTransfer.DeleteConsent");
  engine::Prefs::DeleteKey("GDPR_Agreed");
  engine::Prefs::DeleteKey("TL_TermsAgree");
  Platform::SetConsentAgree(CONSENT::TOS_Agreed, false);
  Platform::SetConsentAgree(CONSENT::Targeting_Ads_Agreed, false);
}

}  // namespace platform
