#pragma once
// The consent windows' product configuration: the company name the texts show and the
// pages the links open. A settings asset named after the application's company.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct TLConsentSetting {
  std::string companyDisplayName;
  std::string termsOfServiceURL;
  std::string privacyPolicyURL;
  std::string advertisingPartnersURL;
  std::string emailAddressForCRM;
  std::string termsOfServiceKRURL;
  std::string privacyPolicyKRURL;

  bool DidFillEverything() const;
  // Missing fields stay empty; a field of another type is logged and left empty.
  static TLConsentSetting FromJson(const nlohmann::json& json);
  // The settings asset of that name; none when it is missing.
  static std::optional<TLConsentSetting> Load(const std::string& name);
};

}  // namespace platform
