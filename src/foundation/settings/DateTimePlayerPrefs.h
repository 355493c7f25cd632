#pragma once
// A date bound to one key, stored in the culture-neutral general form
// "MM/dd/yyyy HH:mm:ss"; a text that does not read as a date gives the default.
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::Core {

class DateTimePlayerPrefs {
 public:
  DateTimePlayerPrefs(std::string key, foundation::DateTime defaultValue)
      : key(std::move(key)), defaultValue(defaultValue) {}
  foundation::DateTime Get() const;
  void Set(const foundation::DateTime& date) const;
  void SetNow() const { Set(foundation::DateTime::Now()); }

  std::string key;
  foundation::DateTime defaultValue;
};

}  // namespace SvcModule::Core
