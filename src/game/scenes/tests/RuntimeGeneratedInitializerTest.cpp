#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/core/TabbedJsonSerializer.h"

namespace {

using SvcPlatform::Diagnostics::Debugger;
using SvcPlatform::Diagnostics::LogLevel;

TEST(RuntimeGeneratedInitializerTest, StartUpInstallsTheLoggingInitializerAndTheJsonBackEnd) {
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  foundation::SimpleJsonConverter::SetSerializer(nullptr);
  auto ids = game::RuntimeGeneratedInitializer::Register();
  engine::LoadPhases::RunStartup(t.app(), "");
  for (int id : ids) engine::LoadPhases::Unregister(id);

  EXPECT_EQ(Debugger::mainThreadId(), Debugger::CurrentManagedThreadId());
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Info);
  EXPECT_NE(dynamic_cast<foundation::TabbedJsonSerializer*>(foundation::SimpleJsonConverter::Serializer().get()), nullptr);

  // Outside the consent region nothing blocks forwarding.
  std::vector<std::string> got;
  Debugger::OnSendAllowedLog().Subscribe([&](LogLevel, const std::string& text) { got.push_back(text); });
  Debugger::Verbose("x");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(got[0].size() - 2), "|x");
  Debugger::ResetForTesting();
}

}  // namespace
