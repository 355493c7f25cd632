#pragma once
// The consent framework's (TCF v2) values as the consent SDK stores them, read afresh on
// every call, and whether the player agreed. The "0"/"1" strings hold one character per
// vendor, purpose or special feature, position n standing for number n.
#include <cstdint>
#include <string>

namespace platform {

class CMPDataAccess {
 public:
  static int32_t GetCmpSdkID();
  static int32_t GetCmpSdkVersion();
  static int32_t GetPolicyVersion();
  static int32_t GetGDPRApplicability();
  static std::string GetPublisherCC();
  static int32_t GetPurposeOneTreatment();
  static int32_t GetUseNonStandardTexts();
  static std::string GetTCString();
  static std::string GetVendorConsents();
  static std::string GetVendorLegitimateInterests();
  static std::string GetPurposeConsents();
  static std::string GetPurposeLegitimateInterests();
  static std::string GetSpecialFeaturesOptIns();
  static std::string GetPublisherRestrictions(int id);
  static std::string GetPublisherConsent();
  static std::string GetPublisherLegitimateInterests();
  static std::string GetPublisherCustomPurposesConsents();
  static std::string GetPublisherCustomPurposesLegitimateInterests();

  // The player agreed when the vendor-consent string names vendors (more than one
  // character) and consents to at least one of them: a string of refusals only ("0000")
  // is no agreement.
  static bool IsAgreed();
  // Every value, one "name: value" line each, for diagnosis.
  static std::string GetHumanReadableTCString();
};

}  // namespace platform
