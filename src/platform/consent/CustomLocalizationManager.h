#pragma once
// The consent and account windows' own language manager over the table
// "TLConsentLocalization", keyed by the names of the text objects.
#include <string>

#include "src/scene/localization/BaseLocalizationManager.h"

namespace platform {

class CustomLocalizationManager final : public scene::BaseLocalizationManager {
 public:
  static constexpr const char* kTableResource = "TLConsentLocalization";

  void Initialize() override;
  // The English text of the key, whatever the current language.
  bool TryGetEnglishString(const std::string& key, std::string& message);
};

}  // namespace platform
