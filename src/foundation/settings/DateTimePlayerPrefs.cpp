#include "src/foundation/settings/DateTimePlayerPrefs.h"

#include "engine/prefs/Prefs.h"

namespace SvcModule::Core {

foundation::DateTime DateTimePlayerPrefs::Get() const {
  return foundation::DateTime::TryParseInvariant(engine::Prefs::GetString(key, "")).value_or(defaultValue);
}

void DateTimePlayerPrefs::Set(const foundation::DateTime& date) const {
  engine::Prefs::SetString(key, date.ToGeneralString());
}

}  // namespace SvcModule::Core
