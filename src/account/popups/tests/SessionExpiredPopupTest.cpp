// The session-expired notice: it outlives scene loads, its button ends the wait before
// the app quits, it is laid out for the screen's shape, and an expired session shows it
// once however many requests the service refuses.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "src/account/login/Backend.h"
#include "src/account/popups/SessionExpiredHelper.h"
#include "src/account/popups/SessionExpiredQuitPopup.h"
#include "src/account/popups/SessionExpiredRootPopup.h"
#include "src/account/popups/tests/PopupFixture.h"

namespace accounttest {
namespace {

using account::SessionExpiredHelper;
using account::SessionExpiredQuitPopup;
using account::SessionExpiredRootPopup;
using engine::ScreenOrientation;

class SessionExpiredPopupTest : public PopupTest {
 protected:
  void TearDown() override {
    engine::SceneManager::Unregister("SessionA");
    engine::SceneManager::Unregister("SessionB");
    PopupTest::TearDown();
  }
  static SessionExpiredQuitPopup* Notice() {
    auto found = Live<SessionExpiredQuitPopup>();
    return found.empty() ? nullptr : found.back();
  }
};

TEST_F(SessionExpiredPopupTest, TheNoticeOutlivesASceneLoadAndItsButtonEndsTheWaitBeforeTheQuit) {
  int built = 0;
  engine::SceneManager::Register("SessionA", [] { engine::Object::Create("A"); });
  engine::SceneManager::Register("SessionB", [&built] {
    engine::Object::Create("B");
    ++built;
  });
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SessionA"));
  auto shown = SessionExpiredHelper::Show();
  app->RunFrames(1);
  EXPECT_TRUE(Locked());
  engine::SceneManager::LoadScene("SessionB");
  app->RunFrames(2);
  ASSERT_EQ(built, 1);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Live<SessionExpiredRootPopup>().size(), 1u);

  bool completedAtQuit = false;
  int quits = 0;
  app->app().AddLifecycleListener([&](const char* event, bool) {
    if (std::string(event) != "wantsToQuit") return;
    ++quits;
    completedAtQuit = shown.IsCompleted();
  });
  Tap(Notice()->okBtn.get());
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(completedAtQuit);
  EXPECT_TRUE(Live<SessionExpiredRootPopup>().empty());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Problems(), 0);
}

TEST_F(SessionExpiredPopupTest, TheCanvasIsLaidOutForTheScreensShape) {
  struct Case {
    ScreenOrientation orientation;
    engine::Vec2 reference;
  };
  const Case cases[] = {{ScreenOrientation::Portrait, {640, 1136}},
                        {ScreenOrientation::PortraitUpsideDown, {640, 1136}},
                        {ScreenOrientation::LandscapeLeft, {1136, 640}},
                        {ScreenOrientation::LandscapeRight, {1136, 640}},
                        {ScreenOrientation::AutoRotation, {640, 1136}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::ScreenOrientationName(c.orientation));
    engine::Screen::SetOrientation(c.orientation);
    SessionExpiredHelper::Show().Forget();
    auto roots = Live<SessionExpiredRootPopup>();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<engine::ui::CanvasScaler>()->referenceResolution, c.reference);
    engine::Object::DestroyImmediate(roots[0]->gameObject());
  }
}

TEST_F(SessionExpiredPopupTest, AnExpiredSessionShowsTheNoticeOnce) {
  // The game's loading handler, as it listens from the start.
  VantorHelper::OnSessionExpired().Subscribe([] { SessionExpiredHelper::Show().Forget(); });
  StartUp();
  ASSERT_TRUE(VantorHelper::IsReady());
  login.ExpireSessions();
  for (int i = 0; i < 2; ++i) {
    auto refused = account::Backend::DeleteId(VantorHelper::SessionKey());
    ASSERT_TRUE(Finish(refused));
    EXPECT_FALSE(refused.Result().has_value());
  }
  EXPECT_EQ(VantorHelper::CurrentState(), LoginState::SessionExpired);
  EXPECT_EQ(expirations, 1);
  EXPECT_EQ(Live<SessionExpiredRootPopup>().size(), 1u);
  EXPECT_NE(Notice(), nullptr);
}

}  // namespace
}  // namespace accounttest
