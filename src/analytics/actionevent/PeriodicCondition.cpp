#include "src/analytics/actionevent/PeriodicCondition.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/settings/SafeConvertUtil.h"
#include "src/platform/Profile.h"

namespace analytics {

using foundation::DateTime;
using SvcPlatform::Core::SafeConvertUtil;
using SvcPlatform::Diagnostics::Debugger;

bool PeriodicCondition::IsOnTime() const { return DateTime::Now() - From() > Period; }

void PeriodicCondition::Check() {
  if (!IsOnTime()) return;
  const auto callbacks = OnTimeCallback;
  for (const auto& callback : callbacks)
    if (callback) callback();
  Reset();
}

void PeriodicCondition::Reset() { SetFrom(DateTime::Now().Date()); }

DateTime PeriodicCondition::From() const {
  if (engine::Prefs::HasKey(FromKey())) {
    const std::string text = engine::Prefs::GetString(FromKey(), "");
    DateTime from;
    // A stored start that does not read counts as none, so the timer keeps going.
    if (SafeConvertUtil::TryStringToDateTime(text, from, kFormat)) return DateTime::FromTicks(from.Ticks(), foundation::DateTimeKind::Local);
    Debugger::Error("PeriodicCondition.From: stored start unreadable, key : " + FromKey());
  }
  return InstallDate();
}

void PeriodicCondition::SetFrom(const DateTime& from) {
  engine::Prefs::SetString(FromKey(), SafeConvertUtil::DateTimeToString(from, kFormat));
  engine::Prefs::Save();
}

DateTime PeriodicCondition::InstallDate() { return platform::Profile::InstallTime().ToLocalTime().Date(); }

}  // namespace analytics
