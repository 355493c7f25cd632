#include "src/platform/storeupdate/VersionSuggestion.h"

#include <algorithm>

namespace SvcModule::StoreUpdateBase {

std::string UpdatePriorityName(int32_t value) {
  switch (value) {
    case 0: return "NearlyNoNeed";
    case 1: return "Minor";
    case 2: return "Flexible";
    case 3: return "Recommended";
    case 4: return "StronglyRecommended";
    case 5: return "MustImmediately";
    default: return std::to_string(value);
  }
}

Utility::SvcVersion VersionSuggestion::TargetVersion() const { return Utility::SvcVersion(version, versionCode); }

UpdatePriority VersionSuggestion::GetUpdatePriority() const {
  return static_cast<UpdatePriority>(std::clamp<int32_t>(priority, 0, 6));
}

std::string VersionSuggestion::ToString() const {
  return "(" + version.value_or("") + ", " + std::to_string(versionCode) + ", " + UpdatePriorityName(priority) + ", " +
         message.value_or("") + ")";
}

}  // namespace SvcModule::StoreUpdateBase
