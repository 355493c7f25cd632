#include "src/analytics/CrashlyticsInitializer.h"

#include <mutex>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/LoadPhases.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/UnhandledError.h"
#include "sdk/crashreport/CrashReporterSdk.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Profile.h"

namespace analytics {
namespace {

using platform::FirebaseInitializer;
using platform::Profile;
using sdk::crashreport::CrashReporterSdk;
using sdk::crashreport::ExceptionReport;
using SvcPlatform::Diagnostics::Debugger;
using SvcPlatform::Diagnostics::LogLevel;

struct Subscriptions {
  std::mutex m;
  int allowedLog = 0;
  int unhandled = 0;
};

Subscriptions& Subs() {
  static Subscriptions* s = new Subscriptions();  // a thread may still report during exit
  return *s;
}

// A line logged while this thread hands a line on (the SDK failing, say) is not handed
// on again, so reporting can never feed itself.
thread_local bool t_passingOn = false;

ExceptionReport Describe(const std::exception_ptr& error, const std::string& stackTrace) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return {engine::ReadableTypeName(typeid(e)), e.what(), stackTrace};
  } catch (...) {
    std::string type = engine::DescribeException(std::current_exception());
    return {"unknown", type, stackTrace};
  }
}

// An assertion line is "[ASSERT]_" + the message + "\n" + the trace: the report takes the
// message and keeps the trace as its own.
void SplitAssertion(const std::string& line, std::string& message, std::string& trace) {
  std::string text = line;
  const std::string prefix = Debugger::AssertPrefix;
  if (text.compare(0, prefix.size(), prefix) == 0) text.erase(0, prefix.size());
  const size_t nl = text.find('\n');
  message = text.substr(0, nl);
  trace = nl == std::string::npos ? std::string() : text.substr(nl + 1);
}

}  // namespace

int CrashlyticsInitializer::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { InitCrashlytics(); });
}

void CrashlyticsInitializer::InitCrashlytics() {
  if (engine::Application::isEditor()) return;
  Shutdown();
  {
    std::lock_guard l(Subs().m);
    Subs().allowedLog = Debugger::OnSendAllowedLog().Subscribe(
        [](LogLevel level, const std::string& message) { OnSendAllowedLog(level, message); });
    Subs().unhandled = engine::UnhandledError::AddHandler(
        [](const std::exception_ptr& error, const char*) { OnUnresolvedExceptionHandler(error); });
  }
  FirebaseInitializer::InvokeWithInitSafety([] {
    auto& sdk = CrashReporterSdk::Shared();
    sdk.SetUserId(Profile::VID());
    sdk.SetCustomKey("it", Profile::InstallTimeStr());
    sdk.SetCustomKey("iv", Profile::InstallVersion() + Profile::InstallPrefix());
  });
}

void CrashlyticsInitializer::Shutdown() {
  std::lock_guard l(Subs().m);
  Debugger::OnSendAllowedLog().Unsubscribe(std::exchange(Subs().allowedLog, 0));
  engine::UnhandledError::RemoveHandler(std::exchange(Subs().unhandled, 0));
}

void CrashlyticsInitializer::OnUnresolvedExceptionHandler(const std::exception_ptr& error) {
  if (!error) return;
  try {
    ReportCrashlyticsNonFatal(error);
  } catch (...) {
    engine::Console::LogError("CrashlyticsInitializer.OnUnresolvedExceptionHandler:: Failed to resolve exception");
  }
}

void CrashlyticsInitializer::ReportCrashlyticsNonFatal(const std::exception_ptr& error, const std::string& stackTrace) {
  if (!error) return;
  ExceptionReport report = Describe(error, stackTrace);
  FirebaseInitializer::InvokeWithInitSafety([report] { CrashReporterSdk::Shared().LogException(report); });
}

void CrashlyticsInitializer::OnSendAllowedLog(LogLevel level, const std::string& message) {
  if (t_passingOn) return;
  t_passingOn = true;
  try {
    if (level == LogLevel::Assert) {
      std::string text, trace;
      SplitAssertion(message, text, trace);
      ReportCrashlyticsNonFatal(std::make_exception_ptr(std::runtime_error(text)), trace);
    } else {
      FirebaseInitializer::InvokeWithInitSafety([message] { CrashReporterSdk::Shared().Log(message); });
    }
  } catch (...) {
  }
  t_passingOn = false;
}

}  // namespace analytics
