// What reaches the crash reporter: assertions as non-fatal reports, other lines as report
// log lines, errors nothing caught whatever their type, and the tags once the SDK's check
// has ended; and never a credential.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/UnhandledError.h"
#include "engine/task/CompletionSource.h"
#include "engine/web/Request.h"
#include "src/analytics/AnalyticsFirebaseSender.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/platform/Profile.h"

namespace analyticstest {
namespace {

namespace fs = std::filesystem;
using analytics::AnalyticsHelper;
using analytics::CrashlyticsInitializer;
using sdk::crashreport::CrashReporterSdk;
using SvcPlatform::Diagnostics::Debugger;

class CrashReportTest : public AnalyticsTest {
 protected:
  CrashReportTest() { ForwardLogLines(); }
  static CrashReporterSdk& Sdk() { return CrashReporterSdk::Shared(); }
  static bool LinesContain(const std::string& fragment) {
    for (auto& l : Sdk().logLines())
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
};

struct SaveFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST_F(CrashReportTest, AnAssertionIsOneReportAndAWarningOneLogLine) {
  CrashlyticsInitializer::InitCrashlytics();
  StartFirebase();
  Debugger::Assert(false, "x");
  Debugger::Warning("disk almost full");
  auto reports = Sdk().reportsMade();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].message, "x");
  EXPECT_FALSE(reports[0].stackTrace.empty());
  EXPECT_TRUE(LinesContain("disk almost full"));
  EXPECT_TRUE(LinesContain("[ASSERT]_x")) << "the assertion's own console line is a log line";
}

TEST_F(CrashReportTest, WhatComesBeforeTheCheckWaitsForItAndTheTagsFollowIt) {
  device->vendor = "vendor-9";
  CrashlyticsInitializer::InitCrashlytics();
  Debugger::Warning("early line");
  Debugger::Assert(false, "early assertion");
  EXPECT_TRUE(Sdk().logLines().empty());
  EXPECT_TRUE(Sdk().reportsMade().empty());
  EXPECT_TRUE(Sdk().userId().empty()) << "nothing is tagged before the check ends";

  StartFirebase();
  EXPECT_EQ(Sdk().userId(), "vendor-9");
  auto keys = Sdk().customKeys();
  EXPECT_EQ(keys["it"], platform::Profile::InstallTimeStr());
  EXPECT_EQ(keys["iv"], platform::Profile::InstallVersion() + platform::Profile::InstallPrefix());
  EXPECT_TRUE(LinesContain("early line"));
  ASSERT_EQ(Sdk().reportsMade().size(), 1u);
  EXPECT_EQ(Sdk().reportsMade()[0].message, "early_assertion");
}

TEST_F(CrashReportTest, AFailedCheckDropsEverything) {
  CrashlyticsInitializer::InitCrashlytics();
  Debugger::Warning("dropped line");
  StartFirebase(sdk::messaging::DependencyStatus::UpdateRequired);
  Debugger::Assert(false, "dropped too");
  EXPECT_TRUE(Sdk().logLines().empty());
  EXPECT_TRUE(Sdk().reportsMade().empty());
  EXPECT_TRUE(Sdk().userId().empty());
}

TEST_F(CrashReportTest, ErrorsNothingCaughtAreReportedWhateverTheirType) {
  CrashlyticsInitializer::InitCrashlytics();
  StartFirebase();
  struct Case {
    const char* name;
    std::exception_ptr error;
    const char* type;
    const char* message;
  } cases[] = {
      {"the base type", std::make_exception_ptr(std::exception()), "std::exception", "std::exception"},
      {"a derived type", std::make_exception_ptr(SaveFailed("save failed")), "analyticstest::(anonymous namespace)::SaveFailed",
       "save failed"},
      {"no std::exception at all", std::make_exception_ptr(42), "unknown", "int: (not a std::exception)"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sdk().Reset();
    EXPECT_TRUE(engine::UnhandledError::Raise(c.error, "test"));
    auto reports = Sdk().reportsMade();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, c.type);
    EXPECT_EQ(reports[0].message, c.message);
  }
  Sdk().Reset();
  engine::UnhandledError::Raise(nullptr, "test");
  EXPECT_TRUE(Sdk().reportsMade().empty()) << "no error object: nothing";
}

TEST_F(CrashReportTest, ATasksErrorNobodyLookedAtIsReportedOnce) {
  CrashlyticsInitializer::InitCrashlytics();
  StartFirebase();
  engine::CompletionSource<void> gate;
  auto job = [&]() -> engine::Task<void> {
    co_await gate.task();
    throw SaveFailed("cloud save failed");
  };
  job().Forget();
  gate.SetResult();
  t.RunFrames(2);
  auto reports = Sdk().reportsMade();
  ASSERT_EQ(reports.size(), 1u) << "the console line of it is no second report";
  EXPECT_EQ(reports[0].message, "cloud save failed");
  EXPECT_TRUE(LinesContain("Unobserved task exception"));
}

// An exception escaping a thread ends the process; the report must be out before that.
TEST_F(CrashReportTest, AnErrorThatEndsTheProcessIsReportedFirst) {
  fs::path dir = fs::temp_directory_path() / ("ninefold-crash-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "crashreport.log").string();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Sdk().records().SetPath(file);
    CrashlyticsInitializer::InitCrashlytics();
    StartFirebase();
    std::thread([] { throw SaveFailed("escaped a thread"); }).join();
    _exit(0);  // not reached
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the process still ends";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("non_fatal analyticstest::(anonymous namespace)::SaveFailed: escaped a thread"),
            std::string::npos)
      << text.str();
  fs::remove_all(dir);
}

TEST_F(CrashReportTest, NothingIsRegisteredInTheEditor) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
  CrashlyticsInitializer::InitCrashlytics();
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(engine::UnhandledError::HasHandlers());
  StartFirebase();
  Debugger::Assert(false, "x");
  EXPECT_TRUE(Sdk().reportsMade().empty());
}

// The logging paths built so far, fed with credentials: none reaches the crash reporter.
TEST_F(CrashReportTest, NoCredentialReachesTheCrashReporter) {
  Debugger::SetEnableLocalLog(true);
  CrashlyticsInitializer::InitCrashlytics();
  StartFirebase();
  ASSERT_TRUE(AnalyticsHelper::AddSender(analytics::AnalyticsFirebaseSender::Create()));
  const std::string password = "pw-Secr3t!", sessionKey = "sk-5f2a9c", signInToken = "tok-ya29.A0AfH6";

  AnalyticsHelper::LogAccountDeleteSucceed(signInToken);
  engine::Application::OpenURL("https://login.example/callback?access_token=" + signInToken + "&key=" + sessionKey);
  engine::web::Request request("POST", "https://login.example/Login");
  request.SetRequestHeader("apiKey", sessionKey + "\r\nInjected: 1");
  request.SetRequestHeader("Authorization", "Bearer " + signInToken + "\n");
  platform::ConfigurationTable table;
  table.storeType = platform::StoreType::GoogleStore;
  table.storekey = password;
  platform::PlatformContext::SetConfigurationTable(table);
  Debugger::Assert(false, "check");  // a report with its trace

  std::vector<std::string> seen = Sdk().logLines();
  for (auto& r : Sdk().reportsMade()) seen.push_back(r.message + r.stackTrace);
  for (auto& e : sdk::messaging::MessagingSdk::Shared().loggedEvents())
    for (auto& p : e.parameters) seen.push_back(p.Text());
  ASSERT_FALSE(seen.empty());
  for (const std::string& secret : {password, sessionKey, signInToken})
    for (const auto& line : seen) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace analyticstest
