#include "src/platform/notifications/AlarmAndroid.h"

#include "sdk/notifications/LocalNotification.h"
#include "src/foundation/core/Debugger.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using sdk::notifications::LocalNotification;

void UnregisterEach(const std::vector<Alarm::Entry>& entries, const char* failLine) {
  int failCnt = 0;
  for (const auto& entry : entries) {
    bool ok = LocalNotification::instance().unregistNotification(entry.index);
    Debugger::Verbose(std::string("AlarmUnregister : ") + (ok ? "Success" : "Fail"));
    if (!ok) ++failCnt;
  }
  if (failCnt > 0) Debugger::Log(std::string(failLine) + std::to_string(failCnt));
}

}  // namespace

bool AlarmAndroid::Register(int32_t index, const std::string& title, const std::string& message,
                            const foundation::DateTime& fireTime, bool isSoundEnabled, bool bigText,
                            const std::string& pictureName, const std::string& background) {
  Debugger::Assert(!title.empty(), "AlarmAndroid.Register title instance is null or empty");
  Debugger::Assert(!message.empty(), "AlarmAndroid.Register messgae instance is null or empty");
  const std::string when = fireTime.ToGeneralString();
  bool ok = LocalNotification::instance().registNotification(message, title, when, isSoundEnabled, index, bigText, pictureName,
                                                             background);
  Debugger::Verbose(std::string("AlarmRegister : ") + (ok ? "Success" : "Fail") + "  (" + title + " - " + when + ")");
  return ok;
}

void AlarmAndroid::Unregister(const std::vector<Alarm::Entry>& entries, int32_t index) {
  std::vector<Alarm::Entry> matching;
  for (const auto& e : entries)
    if (e.index == index) matching.push_back(e);
  UnregisterEach(matching, "AlarmUnregister failCnt : ");
}

void AlarmAndroid::AllUnregister(const std::vector<Alarm::Entry>& entries) { UnregisterEach(entries, "AllUnregister failCnt : "); }

void AlarmDummy::Register() { Debugger::Verbose("Tollary.Alarm - Register"); }
void AlarmDummy::Unregister() { Debugger::Verbose("Tollary.Alarm - Unregister"); }
void AlarmDummy::AllUnregister() { Debugger::Verbose("Tollary.Alarm - AllUnregister"); }

}  // namespace platform
