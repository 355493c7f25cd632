#include "src/analytics/commonlog/DailyOrder.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/settings/DateTimePlayerPrefs.h"

namespace SvcModule::CommonLog {

using foundation::DateTime;

bool DailyOrder::IsBeforeToday(const std::string& dateKey) {
  return Core::DateTimePlayerPrefs(dateKey, DateTime::MinValue()).Get() < DateTime::Today();
}

void DailyOrder::StoreToday(const std::string& dateKey) {
  Core::DateTimePlayerPrefs(dateKey, DateTime::MinValue()).Set(DateTime::Today());
}

int32_t DailyOrder::Next(const std::string& orderKey, const std::string& dateKey) {
  int32_t order = 1;
  if (IsBeforeToday(dateKey)) StoreToday(dateKey);
  else order = engine::Prefs::GetInt(orderKey, 0) + 1;
  engine::Prefs::SetInt(orderKey, order);
  return order;
}

}  // namespace SvcModule::CommonLog
