#include "src/analytics/commonlog/LoadingTimeLogger.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/EventValue.h"
#include "src/analytics/commonlog/CommonLogEventSender.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/analytics/commonlog/DailyOrder.h"
#include "src/foundation/core/Debugger.h"

namespace SvcModule::CommonLog {

LoadingTimeLogger::LoadingTimeLogger() {
  if (DailyOrder::IsBeforeToday(SendDateKey)) {
    DailyOrder::StoreToday(SendDateKey);
    engine::Prefs::SetInt(DailyRunCountKey, 0);
  }
  engine::Prefs::SetInt(TotalRunCountKey, engine::Prefs::GetInt(TotalRunCountKey, 0) + 1);
  engine::Prefs::SetInt(DailyRunCountKey, engine::Prefs::GetInt(DailyRunCountKey, 0) + 1);
  engine::Prefs::Save();
  registered_ = CommonLogEventSender::Register(this);
}

LoadingTimeLogger::~LoadingTimeLogger() {
  if (registered_) CommonLogEventSender::Unregister(this);
}

void LoadingTimeLogger::OnApplicationPause(bool isPaused) {
  if (isPaused) hasBeenPaused_ = true;
}

void LoadingTimeLogger::SendLog() {
  SvcPlatform::Diagnostics::Debugger::Verbose(std::string("LoadingTimeLogger.SendLog hasBeenPaused: ") +
                                              (hasBeenPaused_ ? "True" : "False") +
                                              ", hasBeenSent: " + (hasBeenSent_ ? "True" : "False"));
  if (hasBeenPaused_ || hasBeenSent_) return;
  analytics::AnalyticsHelper::LogEvent(
      Constants::LoadingTimeEventName,
      std::vector<std::string>{std::to_string(engine::Prefs::GetInt(TotalRunCountKey, 0)),
                               std::to_string(engine::Prefs::GetInt(DailyRunCountKey, 0)),
                               analytics::InvariantNumberText(static_cast<float>(engine::Time::realtimeSinceStartup()))});
  hasBeenSent_ = true;
}

}  // namespace SvcModule::CommonLog
