// The loading scene as the program starts it: the consent steps, the load of "Play" with
// its percent display, and the game's answers to the login client.
#include "src/game/scenes/LoadingHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AsyncOperation.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/popups/SessionExpiredQuitPopup.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/ScreenLock.h"

namespace game {
namespace {

using account::LoginResult;
using account::VantorHelper;
using test::GameLaunch;

// Walks the world's root objects in order, skipping null ones, and returns the first component of
// type C found under one of them, or null when none has it. It searches afresh on every call, so
// the answer follows scene changes; a pointer kept from an earlier call may belong to a scene that
// has since been replaced.
template <class C>
C* Live() {
  for (engine::Object* root : engine::App::Current().world().roots())
    if (C* c = root ? root->GetComponentInChildren<C>() : nullptr) return c;
  return nullptr;
}

LoadingHandler* Loading() { return Live<LoadingHandler>(); }

// Both consent variants are looked for whatever the language, so a window meant for another region
// counts as a dialog too.
bool ConsentWindowOpen() { return Live<platform::ConsentWorld>() || Live<platform::ConsentKR>(); }

// Keeps the second value of each "LoadCompleteTime" event in recorded order, so a comparison
// checks the sequence as well as the marks. Events that don't carry exactly two values are passed
// over.
std::vector<std::string> LoadMarks() {
  std::vector<std::string> marks;
  for (const auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == "LoadCompleteTime" && e.values.size() == 2) marks.push_back(e.values[1]);
  return marks;
}

// Counts the first syncs that ran to their end.
struct SyncCount {
  int completed = 0;
  int token = 0;
  // The subscription captures `this`, so the object must stay in place until its destructor
  // unsubscribes by token. The tests declare it after GameLaunch, which means it is destroyed
  // first, while the launch still exists.
  SyncCount() {
    token = account::sync::MirrowenHelper::OnCompleteDataSync().Subscribe(
        [this](account::sync::SyncResult, account::sync::ResolveDataConflictResult) { ++completed; });
  }
  ~SyncCount() { account::sync::MirrowenHelper::OnCompleteDataSync().Unsubscribe(token); }
};

TEST(LoadingSceneTest, AReturningPlayerPassesTheConsentStepsWithoutADialogAndTheLoadIsMarkedInThenOut) {
  for (const char* language : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(language);
    GameLaunch g;
    // Stored before Start, so the loading scene runs with this language from its first frame.
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    g.Start(LoadingHandler::kSceneName);
    ASSERT_NE(Loading(), nullptr) << "the loading scene is the first one";
    bool dialog = false;
    bool pictured = false;
    ASSERT_TRUE(g.t().RunUntil(
        [&] {
          // The predicate also samples the run each time it is polled: `dialog` stays true once a
          // consent window was seen, even if that window closes again before the title.
          dialog = dialog || ConsentWindowOpen();
          // Loading() is tested first because the scene may already be gone. A picture that fails
          // is tried again at the next poll.
          if (!pictured && Loading() && Loading()->doneProcess) pictured = g.Picture(std::string("loading-") + language);
          return GameLaunch::IsCurrent(MainSceneHandler::kName);
        },
        10));
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(pictured);
    EXPECT_EQ(Loading(), nullptr) << "\"Play\" replaced the loading scene";
    EXPECT_EQ(LoadMarks(), (std::vector<std::string>{"IN", "OUT"}));
    g.t().RunFor(0.5);
    g.Picture(std::string("title-") + language);
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  }
}

TEST(LoadingSceneTest, ThePercentTextAndTheBarFollowTheLoad) {
  GameLaunch g;
  g.Start(LoadingHandler::kSceneName);
  ASSERT_TRUE(g.t().RunUntil([] { return Loading() && Loading()->doneProcess; }, 10));
  LoadingHandler* loading = Loading();
  ASSERT_TRUE(loading->asyncOp.has_value());
  // This copy keeps hold of the real load while the cases below overwrite `asyncOp`.
  const engine::AsyncOperation real = *loading->asyncOp;
  real.SetAllowSceneActivation(false);  // the load stops at 0.9 until it may replace the scene
  ASSERT_TRUE(g.t().RunUntil([&] { return real.progress() >= 0.9f; }, 10));
  // One more frame lets the handler carry the progress just reached into its text and bar.
  g.t().RunFrames(1);
  EXPECT_EQ(loading->progressText->text, "90%");
  EXPECT_FLOAT_EQ(loading->progressValue(), 90.0f);
  g.Picture("loading-90");

  struct Case {
    float reported;
    const char* text;
    float bar;
  };
  // The text drops the fraction while the bar keeps it: 0.456 reads "45%" with a bar value of 45.6
  // and a clip width of 0.456. Progress above 1 is held at 100, as the 1.5 case shows.
  for (const Case& c : {Case{0.0f, "0%", 0}, Case{0.456f, "45%", 45.6f}, Case{1.0f, "100%", 100}, Case{1.5f, "100%", 100}}) {
    auto state = std::make_shared<engine::AsyncOperation::State>();
    state->progress = c.reported;
    loading->asyncOp = engine::AsyncOperation(state);
    g.t().RunFrames(1);
    EXPECT_EQ(loading->progressText->text, c.text) << c.reported;
    EXPECT_NEAR(loading->progressValue(), c.bar, 1e-3) << c.reported;
    EXPECT_NEAR(loading->progress->clipRect.width, c.bar / 100, 1e-5) << c.reported;
  }
  // The real operation goes back before activation is allowed, so the handler finishes on the load
  // that replaces the scene.
  loading->asyncOp = real;
  real.SetAllowSceneActivation(true);
  EXPECT_TRUE(g.RunUntilTitle(10));
}

TEST(LoadingSceneTest, ALoginThatEndsDuringTheLoadingWaitsForThePlatformContextBeforeItsSync) {
  GameLaunch g;
  g.Start(LoadingHandler::kSceneName);
  SyncCount syncs;
  ASSERT_NE(Loading(), nullptr);
  ASSERT_EQ(platform::PlatformContext::Instance(), nullptr);
  // Raising the event directly ends the login at a chosen moment, here while the platform context
  // is still null.
  VantorHelper::OnCompleteInit().Raise(LoginResult::Success, account::LoginBridge::TYPE::NONE);
  g.t().RunFrames(5);
  EXPECT_EQ(syncs.completed, 0) << "no sync before the platform context exists";
  ASSERT_TRUE(g.t().RunUntil([&] { return syncs.completed > 0; }, 10));
  EXPECT_NE(platform::PlatformContext::Instance(), nullptr);
  // The early login must be remembered and used once: neither lost nor synced a second time when
  // the context appears.
  EXPECT_EQ(syncs.completed, 1);
  EXPECT_TRUE(g.RunUntilTitle(10)) << "the game goes on";
}

TEST(LoadingSceneTest, AFailedLoginRunsNoSyncAndLeavesTheLoadingAndThePlayAlone) {
  for (LoginResult failed : {LoginResult::NotSupportedSocial, LoginResult::NativeLoginFail, LoginResult::SvcLoginFail}) {
    SCOPED_TRACE(account::LoginResultName(failed));
    GameLaunch g;
    g.Start(LoadingHandler::kSceneName);
    SyncCount syncs;
    VantorHelper::OnCompleteInit().Raise(failed, account::LoginBridge::TYPE::NONE);
    ASSERT_TRUE(g.RunUntilTitle(10));
    auto* title = scene::Scene::CurrentScene()->GetComponent<MainSceneHandler>();
    ASSERT_TRUE(engine::test::TapWorld(g.t(), title->playButton->transform().position(), scene::Scene::GetCamera(title->gameObject())));
    EXPECT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
    // The extra frames give a late sync the chance to show up in the count before it is checked.
    g.t().RunFrames(3);
    EXPECT_EQ(syncs.completed, 0);
  }
}

TEST(LoadingSceneTest, AnExpiredSessionShowsItsNoticeAndTheAppQuitsWhenThePlayerConfirms) {
  GameLaunch g;
  g.Start(LoadingHandler::kSceneName);
  ASSERT_TRUE(g.RunUntilTitle(10));
  int quits = 0;
  // The listener holds `quits` by reference and counts only the request to quit, ignoring other
  // lifecycle events.
  g.t().app().AddLifecycleListener([&](const char* event, bool) {
    if (std::string(event) == "wantsToQuit") ++quits;
  });
  VantorHelper::OnSessionExpired().Raise();
  g.t().RunFrames(2);
  auto* notice = Live<account::SessionExpiredQuitPopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(SvcModule::Core::ScreenLock::IsLock());
  // Showing the notice must not quit by itself; only the confirmation below does.
  EXPECT_EQ(quits, 0);
  ASSERT_TRUE(notice->okBtn);
  // The click is invoked on the button itself rather than tapped, so the screen lock, which is on
  // here, plays no part.
  notice->okBtn->onClick.Invoke();
  g.t().RunFrames(2);
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace game
