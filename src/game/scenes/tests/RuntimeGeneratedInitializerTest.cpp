#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/core/PlatformServices.h"
#include "src/foundation/core/TabbedJsonSerializer.h"
#include "src/platform/Profile.h"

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
  // The foundation's calls into the platform are bound.
  EXPECT_EQ(foundation::PlatformServices::VID(), platform::Profile::VID());
  foundation::PlatformServices::SetPrefix(".MASTER");
  EXPECT_EQ(platform::Profile::Prefix(), ".MASTER");
  foundation::PlatformServices::Unbind();
  platform::Profile::ResetForTesting();

  // Outside the consent region nothing blocks forwarding.
  std::vector<std::string> got;
  Debugger::OnSendAllowedLog().Subscribe([&](LogLevel, const std::string& text) { got.push_back(text); });
  Debugger::Verbose("x");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(got[0].size() - 2), "|x");
  Debugger::ResetForTesting();
}

}  // namespace
