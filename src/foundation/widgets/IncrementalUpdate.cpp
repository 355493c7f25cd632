/*
 * Decides whether an id has reached its activation date, which can be put off by a number of days
 * derived from the VID text. The first call for an id picks the date and stores it; later calls
 * compare the stored one with today. So the days argument has an effect only while no readable
 * date is stored.
 */
#include "src/foundation/widgets/IncrementalUpdate.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/datetime/DateTimeExtension.h"
#include "src/foundation/ext/InvariantDateText.h"
#include "src/foundation/core/PlatformServices.h"

namespace foundation {

using SvcPlatform::Diagnostics::Debugger;

int32_t IncrementalUpdate::SeedIdxOf(const std::string& vid, int32_t index) {
  int32_t sum = 0;
  // Unsigned bytes keep non-ASCII text from lowering the sum; "ab" gives 97 + 98 = 195, and with
  // index 7 the result is 6.
  for (unsigned char c : vid) sum += c;
  if (index == 0) return sum;
  if (index == -1) return 0;
  return sum % index;
}

int32_t IncrementalUpdate::GetSeedIdx(int32_t index) { return SeedIdxOf(foundation::PlatformServices::VID(), index); }

bool IncrementalUpdate::IsActive(const std::string& id, int32_t days) {
  std::optional<DateTime> activation;
  if (engine::Prefs::HasKey(id)) {
    std::string text = engine::Prefs::GetString(id, "");
    activation = InvariantDateText::Parse(text);
    if (!activation) Debugger::Error("IncrementalUpdate.IsActive : unreadable activation date \"" + text + "\" of " + id);
  }
  if (!activation) {
    DateTime date = DateTime::Now();
    // Only an install dated other than today is put off; with a missing, unreadable or same-day
    // date the current time is used as it is.
    if (engine::Prefs::HasKey("installed")) {
      auto installed = SvcModule::Utility::DateTimeExtension::TryExactDateTime(engine::Prefs::GetString("installed", ""));
      if (!installed)
        Debugger::Warning("IncrementalUpdate.IsActive : unreadable \"installed\" date, counted as installed today");
      else if (installed->Date() != DateTime::UtcNow().Date())
        date = date.AddDays(GetSeedIdx(days));
    }
    engine::Prefs::SetString(id, InvariantDateText::Format(date));
    activation = date;
  }
  return (*activation - DateTime::UtcNow().Date()).Days() <= 0;
}

}  // namespace foundation
