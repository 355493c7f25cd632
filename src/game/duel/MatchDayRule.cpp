#include "src/game/duel/MatchDayRule.h"

#include <optional>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"

namespace game {

using foundation::DateTime;
using SvcPlatform::Diagnostics::Debugger;

std::string MatchDayRule::DateText(const DateTime& date) { return date.ToGeneralString(); }

bool MatchDayRule::ReadDate(const std::string& text, DateTime& out) {
  const std::optional<DateTime> read = DateTime::TryParseInvariant(text);
  // The zero date is how an unset date is written.
  if (!read || read->Ticks() == 0) return false;
  out = *read;
  return true;
}

DateTime MatchDayRule::Today() { return DateTime::Now().Date(); }

int32_t MatchDayRule::CheckClearLevel() {
  const DateTime today = Today();
  DateTime stored;
  const std::string text = engine::Prefs::GetString(kTimeKey, "");
  if (text.empty()) {
    engine::Prefs::SetString(kTimeKey, DateText(today));
    engine::Prefs::Save();
    return 0;
  }
  if (!ReadDate(text, stored)) {
    // A damaged day cannot say whether today's wins are spent: the day starts again.
    Debugger::LogError("MatchDayRule.CheckClearLevel : the stored day \"" + text + "\" is no date; the day starts again");
    stored = DateTime();
  }
  if ((DateTime::Now() - stored).Days() >= 1) {
    engine::Prefs::SetString(kTimeKey, DateText(today));
    engine::Prefs::SetInt(kClearLevelKey, 0);
    engine::Prefs::Save();
    return 0;
  }
  return ClearLevel();
}

bool MatchDayRule::CanPlay() { return CheckClearLevel() < kDuelsPerDay; }

int32_t MatchDayRule::ClearLevel() { return engine::Prefs::GetInt(kClearLevelKey, 0); }

int32_t MatchDayRule::AddWin() {
  const int32_t wins = ClearLevel() + 1;
  engine::Prefs::SetInt(kClearLevelKey, wins);
  engine::Prefs::Save();
  return wins;
}

bool MatchDayRule::IsTutorialPending() { return engine::Prefs::GetString(kTutorialKey, "NONE") == "NONE"; }

void MatchDayRule::MarkTutorialShown() {
  engine::Prefs::SetString(kTutorialKey, "SHOW");
  engine::Prefs::Save();
}

}  // namespace game
