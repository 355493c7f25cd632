#include "src/game/scenes/LumoraAlarm.h"

#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "src/foundation/toolkit/TLTool.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Root.h"
#include "src/platform/notifications/Alarm.h"
#include "src/scene/LocaleManager.h"

namespace game {

namespace {

constexpr const char* kRewardStart = "REWARD_START";
constexpr const char* kRewardTime = "REWARD_TIME";
constexpr const char* kDailyRewardDate = "dailyRewardDate";

void Register(const std::string& key, const std::string& messageKey, int days) {
  platform::Alarm::Register(key, LumoraAlarm::kTitle, scene::LocaleManager::GetString(messageKey),
                            LumoraAlarm::GetFireTickAfterDays(days), false, false, "", "");
}

}  // namespace

bool LumoraAlarm::NoticeOn() {
  auto data = Root::Data();
  return !data || !data->options || data->options->record().notice;
}

int LumoraAlarm::DaysSince(const std::string& key) {
  const foundation::DateTime then = DateTimeCustomExtension::GetDateTime(key, foundation::DateTime());
  return (foundation::DateTime::Now() - then).Days();
}

foundation::DateTime LumoraAlarm::GetFireTickAfterDays(int days) {
  return foundation::DateTime::Now().AddDays(days).Date().AddHours(kFireHour);
}

void LumoraAlarm::RegisterAlarm() {
  AllUnRegister();
  RegisterSevenDaysDailyAlarm();
  RegisterRewardDailyAlarm();
}

void LumoraAlarm::AllUnRegister() { platform::Alarm::AllUnregister(); }

bool LumoraAlarm::IsExpiredSevenDaysDailyReward() {
  return engine::Prefs::HasKey(kRewardStart) && DaysSince(kRewardStart) > 5;
}

void LumoraAlarm::RegisterSevenDaysDailyAlarm() {
  if (!NoticeOn() || IsExpiredSevenDaysDailyReward() || !engine::Prefs::HasKey(kRewardStart)) return;
  const int s = DaysSince(kRewardStart);
  if (s + 1 < 0) return;
  for (int i = s + 1; i <= 6; ++i) {
    char messageKey[32];
    std::snprintf(messageKey, sizeof messageKey, "m_noti_day%d", i + 1);
    Register("SevenDaily" + std::to_string(i), messageKey, i - s);
  }
}

void LumoraAlarm::RegisterRewardDailyAlarm() {
  if (!NoticeOn()) return;
  const bool running = engine::Prefs::HasKey(kRewardStart) && !IsExpiredSevenDaysDailyReward();
  const int a = running ? 6 - DaysSince(kRewardStart) : 0;
  const int pick = TLCommon::TLTool::Rand(1, 10);
  Register("Daily1", "m_noti_daily1_random" + std::to_string(pick), a + 1);
  for (int k : {2, 3, 4, 7, 14}) Register("Daily" + std::to_string(k), "m_noti_daily" + std::to_string(k), a + k);
}

int LumoraAlarm::GetValidDailyDate() {
  if (!engine::Prefs::HasKey(kRewardStart) || !engine::Prefs::HasKey(kRewardTime)) return 0;
  const int sinceStart = DaysSince(kRewardStart);
  if (sinceStart > 6) return -1;
  if (DaysSince(kRewardTime) > 0) return sinceStart;
  return -1;
}

bool LumoraAlarm::IsDailyRewardChance() {
  if (!engine::Prefs::HasKey(kDailyRewardDate)) return true;
  foundation::DateTime next;
  if (!DateTimeCustomExtension::TryParseToDateTime(engine::Prefs::GetString(kDailyRewardDate), next)) return true;
  return next < foundation::DateTime::Now();
}

}  // namespace game
