// The consent answers, the consent region and the revenue counters of the platform root.
#include <array>

#include "engine/core/Console.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/FlagText.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformState.h"
#include "src/platform/native/NativeInterface.h"

namespace platform {
namespace {

constexpr std::array<const char*, 29> kConsentRegion = {
    "BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR", "PT", "ES", "AT", "FI", "SE",
    "HU", "CY", "CZ", "EE", "LV", "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR", "BR"};

constexpr const char* kAgreedTimeKey = "targeting_ads_agreed_time";

void SetIntSaved(const char* key, int32_t value) {
  engine::Prefs::SetInt(key, value);
  engine::Prefs::Save();
}

void SetFloatSaved(const char* key, float value) {
  engine::Prefs::SetFloat(key, value);
  engine::Prefs::Save();
}

}  // namespace

const char* Platform::ConsentKey(CONSENT type) {
  return type == CONSENT::TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed";
}

bool Platform::GetConsentAgree(CONSENT type) {
  if (!engine::App::TryCurrent()) return false;
  return engine::Prefs::GetString(ConsentKey(type), "") == "yes";
}

void Platform::SetConsentAgree(CONSENT type, bool isAgree) {
  engine::Prefs::SetString(ConsentKey(type), isAgree ? "yes" : "no");
  engine::Prefs::Save();
  if (type == CONSENT::Targeting_Ads_Agreed) {
    // The stamp keeps the first agreement and goes with a refusal.
    if (isAgree && !engine::Prefs::HasKey(kAgreedTimeKey)) {
      engine::Prefs::SetString(kAgreedTimeKey, foundation::DateTime::Now().ToGeneralString());
      engine::Prefs::Save();
    } else if (!isAgree && engine::Prefs::HasKey(kAgreedTimeKey)) {
      engine::Prefs::DeleteKey(kAgreedTimeKey);
      engine::Prefs::Save();
    }
  }
  engine::Console::Log(std::string("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::GDPRAgree : ") + Flag(isAgree));
  InvokeOnChangeConsentAgree(type, isAgree);
}

bool Platform::IsTOSAgreed() {
  if (!engine::App::TryCurrent()) return false;
  if (engine::Prefs::GetInt("GDPR_Agreed", 0) == 1 || engine::Prefs::GetInt("TL_TermsAgree", 0) == 1) {
    engine::Prefs::SetString(ConsentKey(CONSENT::TOS_Agreed), "yes");
    engine::Prefs::Save();
  }
  return GetConsentAgree(CONSENT::TOS_Agreed);
}

bool Platform::IsShownTargetingAdsAgreed() { return engine::Prefs::HasKey(ConsentKey(CONSENT::Targeting_Ads_Agreed)); }

std::string Platform::GetTargetingAdsAgreedTime() { return engine::Prefs::GetString(kAgreedTimeKey, ""); }

void Platform::SetATTAgree(bool isAgree) {
  engine::Console::Log(std::string("Tollary.Promotion.ATTAgree : ") + Flag(isAgree));
  ATTAgree().Raise(isAgree);
}

bool Platform::IsNeedTargetingAdsAgree(const std::optional<std::string>& cc) {
  std::string code = cc ? *cc : NativeInterface::GetCurrentLocaleID();
  for (const char* c : kConsentRegion) {
    if (code == c) return true;
  }
  return false;
}

bool Platform::IsEU(const std::optional<std::string>& cc) { return IsNeedTargetingAdsAgree(cc); }

int32_t Platform::TotalPurchaseCount() { return engine::Prefs::GetInt("total_purchase_count", 0); }
void Platform::SetTotalPurchaseCount(int32_t v) { SetIntSaved("total_purchase_count", v); }
int32_t Platform::TotalPurchaseAmount() { return engine::Prefs::GetInt("total_purchase_amount", 0); }
void Platform::SetTotalPurchaseAmount(int32_t v) { SetIntSaved("total_purchase_amount", v); }
int32_t Platform::IAARewardImp() { return engine::Prefs::GetInt("iaa_reward_imp", 0); }
void Platform::SetIAARewardImp(int32_t v) { SetIntSaved("iaa_reward_imp", v); }
float Platform::LTV() { return engine::Prefs::GetFloat("ltv", 0); }
void Platform::SetLTV(float v) { SetFloatSaved("ltv", v); }
float Platform::IAARevenue() { return engine::Prefs::GetFloat("iaa_revenue", 0); }
void Platform::SetIAARevenue(float v) { SetFloatSaved("iaa_revenue", v); }
float Platform::IAARewardRevenue() { return engine::Prefs::GetFloat("iaa_reward_revenue", 0); }
void Platform::SetIAARewardRevenue(float v) { SetFloatSaved("iaa_reward_revenue", v); }

}  // namespace platform
