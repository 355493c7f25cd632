#pragma once
// Labels and abbreviations of the store types.
#include <map>
#include <string>

#include "src/platform/StoreType.h"

namespace platform {

class StoreTypeExtensions {
 public:
  static const std::map<StoreType, std::string>& storeLabels();
  static const std::map<StoreType, std::string>& storeAbbr();
  // "" for a value outside the table.
  static std::string ToLabel(StoreType type);
  static std::string ToAbbr(StoreType type);
  // Case-insensitive; an unknown text is asserted and gives None.
  static StoreType FromLabel(const std::string& label);
  static StoreType FromAbbr(const std::string& abbr);
};

// The same two tables under their older names.
class Constants {
 public:
  static const std::map<StoreType, std::string>& storeLabels() { return StoreTypeExtensions::storeLabels(); }
  static const std::map<StoreType, std::string>& storeAbbr() { return StoreTypeExtensions::storeAbbr(); }
};

}  // namespace platform
