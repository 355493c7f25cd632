#include "src/platform/Platform.h"

#include <array>

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/platform/NativeInterface.h"

namespace platform {
namespace {

constexpr std::array<const char*, 29> kConsentRegion = {
    "BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR", "PT", "ES", "AT", "FI", "SE",
    "HU", "CY", "CZ", "EE", "LV", "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR", "BR"};

}  // namespace

const char* Platform::ConsentKey(CONSENT type) {
  return type == CONSENT::TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed";
}

bool Platform::GetConsentAgree(CONSENT type) {
  if (!engine::App::TryCurrent()) return false;
  return engine::Prefs::GetString(ConsentKey(type), "") == "yes";
}

bool Platform::IsTOSAgreed() { return GetConsentAgree(CONSENT::TOS_Agreed); }

bool Platform::IsNeedTargetingAdsAgree(const std::optional<std::string>& cc) {
  std::string code = cc ? *cc : NativeInterface::GetCurrentLocaleID();
  for (const char* c : kConsentRegion) {
    if (code == c) return true;
  }
  return false;
}

bool Platform::IsEU(const std::optional<std::string>& cc) { return IsNeedTargetingAdsAgree(cc); }

}  // namespace platform
