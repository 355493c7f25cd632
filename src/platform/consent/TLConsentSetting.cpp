#include "src/platform/consent/TLConsentSetting.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"

namespace platform {

bool TLConsentSetting::DidFillEverything() const {
  for (const std::string* field : {&companyDisplayName, &termsOfServiceURL, &privacyPolicyURL, &advertisingPartnersURL,
                                   &emailAddressForCRM, &termsOfServiceKRURL, &privacyPolicyKRURL})
    if (field->empty()) return false;
  return true;
}

TLConsentSetting TLConsentSetting::FromJson(const nlohmann::json& json) {
  TLConsentSetting s;
  if (!json.is_object()) {
    SvcPlatform::Diagnostics::Debugger::Error("TLConsentSetting : the settings are not an object");
    return s;
  }
  auto read = [&json](const char* key, std::string& into) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (it->is_string()) into = it->get<std::string>();
    else SvcPlatform::Diagnostics::Debugger::Error(std::string("TLConsentSetting : ") + key + " is not a text");
  };
  read("companyDisplayName", s.companyDisplayName);
  read("termsOfServiceURL", s.termsOfServiceURL);
  read("privacyPolicyURL", s.privacyPolicyURL);
  read("advertisingPartnersURL", s.advertisingPartnersURL);
  read("emailAddressForCRM", s.emailAddressForCRM);
  read("termsOfServiceKRURL", s.termsOfServiceKRURL);
  read("privacyPolicyKRURL", s.privacyPolicyKRURL);
  return s;
}

std::optional<TLConsentSetting> TLConsentSetting::Load(const std::string& name) {
  auto json = engine::Resources::LoadSettings(name);
  if (!json) return std::nullopt;
  return FromJson(*json);
}

}  // namespace platform
