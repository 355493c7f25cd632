#include "src/platform/consent/CMPDataAccess.h"

#include "src/platform/consent/NativeDataStore.h"

namespace platform {
namespace {

int32_t Int(const char* key, int32_t defaultValue) { return NativeDataStore::GetInt(key, defaultValue); }
std::string Text(const std::string& key, const char* defaultValue = "") { return NativeDataStore::GetString(key, defaultValue); }

}  // namespace

int32_t CMPDataAccess::GetCmpSdkID() { return Int("IABTCF_CmpSdkID", -1); }
int32_t CMPDataAccess::GetCmpSdkVersion() { return Int("IABTCF_CmpSdkVersion", -1); }
int32_t CMPDataAccess::GetPolicyVersion() { return Int("IABTCF_PolicyVersion", -1); }
int32_t CMPDataAccess::GetGDPRApplicability() { return Int("IABTCF_gdprApplies", -1); }
std::string CMPDataAccess::GetPublisherCC() { return Text("IABTCF_PublisherCC", "AA"); }
int32_t CMPDataAccess::GetPurposeOneTreatment() { return Int("IABTCF_PurposeOneTreatment", 0); }
int32_t CMPDataAccess::GetUseNonStandardTexts() { return Int("IABTCF_UseNonStandardTexts", 0); }
std::string CMPDataAccess::GetTCString() { return Text("IABTCF_TCString"); }
std::string CMPDataAccess::GetVendorConsents() { return Text("IABTCF_VendorConsents"); }
std::string CMPDataAccess::GetVendorLegitimateInterests() { return Text("IABTCF_VendorLegitimateInterests"); }
std::string CMPDataAccess::GetPurposeConsents() { return Text("IABTCF_PurposeConsents"); }
std::string CMPDataAccess::GetPurposeLegitimateInterests() { return Text("IABTCF_PurposeLegitimateInterests"); }
std::string CMPDataAccess::GetSpecialFeaturesOptIns() { return Text("IABTCF_SpecialFeaturesOptIns"); }
std::string CMPDataAccess::GetPublisherRestrictions(int id) { return Text("IABTCF_PublisherRestrictions" + std::to_string(id)); }
std::string CMPDataAccess::GetPublisherConsent() { return Text("IABTCF_PublisherConsent"); }
std::string CMPDataAccess::GetPublisherLegitimateInterests() { return Text("IABTCF_PublisherLegitimateInterests"); }
std::string CMPDataAccess::GetPublisherCustomPurposesConsents() { return Text("IABTCF_PublisherCustomPurposesConsents"); }
std::string CMPDataAccess::GetPublisherCustomPurposesLegitimateInterests() {
  return Text("IABTCF_PublisherCustomPurposesLegitimateInterests");
}

bool CMPDataAccess::IsAgreed() {
  const std::string vendors = GetVendorConsents();
  return vendors.size() > 1 && vendors.find('1') != std::string::npos;
}

std::string CMPDataAccess::GetHumanReadableTCString() {
  std::string out;
  auto line = [&out](const std::string& name, const std::string& value) { out += name + ": " + value + "\n"; };
  line("IABTCF_CmpSdkID", std::to_string(GetCmpSdkID()));
  line("IABTCF_CmpSdkVersion", std::to_string(GetCmpSdkVersion()));
  line("IABTCF_PolicyVersion", std::to_string(GetPolicyVersion()));
  line("IABTCF_gdprApplies", std::to_string(GetGDPRApplicability()));
  line("IABTCF_PublisherCC", GetPublisherCC());
  line("IABTCF_PurposeOneTreatment", std::to_string(GetPurposeOneTreatment()));
  line("IABTCF_UseNonStandardTexts", std::to_string(GetUseNonStandardTexts()));
  line("IABTCF_TCString", GetTCString());
  line("IABTCF_VendorConsents", GetVendorConsents());
  line("IABTCF_VendorLegitimateInterests", GetVendorLegitimateInterests());
  line("IABTCF_PurposeConsents", GetPurposeConsents());
  line("IABTCF_PurposeLegitimateInterests", GetPurposeLegitimateInterests());
  line("IABTCF_SpecialFeaturesOptIns", GetSpecialFeaturesOptIns());
  line("IABTCF_PublisherRestrictions", GetPublisherRestrictions(0));
  line("IABTCF_PublisherConsent", GetPublisherConsent());
  line("IABTCF_PublisherLegitimateInterests", GetPublisherLegitimateInterests());
  line("IABTCF_PublisherCustomPurposesConsents", GetPublisherCustomPurposesConsents());
  line("IABTCF_PublisherCustomPurposesLegitimateInterests", GetPublisherCustomPurposesLegitimateInterests());
  return out;
}

}  // namespace platform
