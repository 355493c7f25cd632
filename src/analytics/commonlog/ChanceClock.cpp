#include "src/analytics/commonlog/ChanceClock.h"

#include "src/analytics/commonlog/LogText.h"

namespace SvcModule::CommonLog {

std::string ChanceClock::CalcTime() const { return LogText::Fixed(GetSeconds()); }

}  // namespace SvcModule::CommonLog
