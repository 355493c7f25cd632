#include <gtest/gtest.h>

#include "engine/app/LoadPhases.h"
#include "engine/resources/Templates.h"
#include "src/board/view/tests/ViewTestKit.h"

namespace board::test {
namespace {

TEST_F(ViewTest, StartUpRegistersTheTemplatesBeforeTheFirstScene) {
  engine::Templates::Unregister("widgets/Block");
  engine::Templates::Unregister("pool/DustPool");
  const int id = ViewTemplates::RegisterStartup();
  engine::LoadPhases::Run(engine::LoadPhase::BeforeSceneLoad);
  engine::LoadPhases::Unregister(id);
  EXPECT_TRUE(engine::Templates::Exists("widgets/Block"));
  EXPECT_TRUE(engine::Templates::Exists("pool/DustPool"));
}

}  // namespace
}  // namespace board::test
