#pragma once
// A headless App with the analytics state fresh: the test thread is the main thread, log
// lines are handed on (nothing blocks forwarding), the SDK stand-ins are reset, the
// device's country is one that needs no consent, and senders that record what they get.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/crashreport/CrashReporterSdk.h"
#include "sdk/messaging/MessagingSdk.h"
#include "sdk/native/Bridge.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/CrashlyticsInitializer.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/tests/PlatformFixture.h"

namespace analyticstest {

using analytics::EventParameters;
using analytics::EventValue;
using analytics::StringDict;

// Forwards every line; the platform's own initializer would block it in the consent
// region before the terms are agreed.
struct OpenInitializer final : SvcPlatform::Diagnostics::IDebuggerInitializer {
  bool IsDebuggerBlocked() override { return false; }
};

// A channel that keeps what it was sent; `journal` (shared by several senders) keeps the
// order across them.
struct RecordingSender final : analytics::IAnalyticsSender {
  explicit RecordingSender(int type, std::vector<std::string>* journal = nullptr) : type(type), journal(journal) {}
  int AnalyticsType() const override { return type; }
  std::string GetUserProperty(const std::string& key) override {
    for (auto& [k, v] : properties)
      if (k == key) return v;
    return {};
  }
  void SetUserProperty(const std::string& key, const std::string& value) override { properties.emplace_back(key, value); }
  EventParameters MakeParamsFromValues(const std::vector<EventValue>& values) override {
    return EventParameters::CreateDictFromValues(values);
  }
  void SendLog(const std::string& eventName, const EventParameters& parameters) override {
    if (fail) throw std::runtime_error("sender down");
    sent.push_back({eventName, parameters.ToStringDictionary()});
    if (journal) journal->push_back(std::to_string(type) + ":" + eventName);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& s : sent) out.push_back(s.first);
    return out;
  }

  int type;
  std::vector<std::string>* journal;
  bool fail = false;
  std::vector<std::pair<std::string, StringDict>> sent;
  StringDict properties;
};

inline void ResetStandIns() {
  sdk::messaging::MessagingSdk::Shared().Reset();
  sdk::crashreport::CrashReporterSdk::Shared().Reset();
  sdk::remoteconfig::RemoteConfigSdk::Shared().Reset();
  sdk::native::Bridge::Clear();
}

class AnalyticsTest : public ::testing::Test {
 protected:
  explicit AnalyticsTest(engine::test::TestAppOptions options = {}) : t(options) {
    t.app().Service<engine::TaskService>();
    using SvcPlatform::Diagnostics::Debugger;
    Debugger::ResetForTesting();
    Debugger::SetMainThreadId(Debugger::CurrentManagedThreadId());
    ResetStandIns();
    device = std::make_shared<platformtest::FakeDevice>();
    platform::NativeInterface::SetImpl(device);
    platform::ApplicationEventHelper::Initialize();  // the app's pause and quit reach the listeners
  }
  ~AnalyticsTest() override {
    analytics::CrashlyticsInitializer::Shutdown();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    ResetStandIns();
  }

  void ForwardLogLines() {
    SvcPlatform::Diagnostics::Debugger::SetDebuggerInitializer(std::make_shared<OpenInitializer>());
  }

  // Configures the store whose SDK check runs (Google Play), runs the check and waits for
  // its end.
  void StartFirebase(sdk::messaging::DependencyStatus status = sdk::messaging::DependencyStatus::Available) {
    platform::ConfigurationTable table;
    table.storeType = platform::StoreType::GoogleStore;
    platform::PlatformContext::SetConfigurationTable(table);
    sdk::messaging::MessagingSdk::Shared().reports().SetDelivery(sdk::Delivery::Inline);
    sdk::messaging::MessagingSdk::Shared().dependencyAnswers().Push(sdk::messaging::DependencyCheckResult::Status(status));
    platform::FirebaseInitializer::Init();
    ASSERT_TRUE(t.RunUntil([] { return platform::FirebaseInitializer::FinishedCheckFirebase(); }, 2));
  }

  std::shared_ptr<RecordingSender> AddSender(int type) {
    auto sender = std::make_shared<RecordingSender>(type, &journal);
    EXPECT_TRUE(analytics::AnalyticsHelper::AddSender(sender));
    return sender;
  }

  // The firebase stand-in's events of that name.
  static std::vector<sdk::messaging::LoggedEvent> Logged(const std::string& name) {
    std::vector<sdk::messaging::LoggedEvent> out;
    for (auto& e : sdk::messaging::MessagingSdk::Shared().loggedEvents())
      if (e.name == name) out.push_back(e);
    return out;
  }
  static std::string Get(const StringDict& dict, const std::string& key) {
    for (auto& [k, v] : dict)
      if (k == key) return v;
    return "(absent)";
  }

  engine::test::TestApp t;
  std::shared_ptr<platformtest::FakeDevice> device;
  std::vector<std::string> journal;
};

}  // namespace analyticstest
