#include "src/analytics/commonlog/CommonLoggerManager.h"

#include "src/analytics/commonlog/CommonLogEventSender.h"
#include "src/foundation/core/Debugger.h"

namespace SvcModule::CommonLog {

void CommonLoggerManager::OnPauseChanged(bool paused) {
  SvcPlatform::Diagnostics::Debugger::Verbose(std::string("OnApplicationPause : CustomLoggerManager : ") +
                                              (paused ? "True" : "False"));
  CommonLogEventSender::OnApplicationPause(paused);
}

void CommonLoggerManager::OnQuitting() { CommonLogEventSender::OnApplicationQuit(); }

}  // namespace SvcModule::CommonLog
