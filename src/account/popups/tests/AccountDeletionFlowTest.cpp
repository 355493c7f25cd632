// The whole account deletion against the login peer, by taps only, in the order the
// game's deletion handler runs it; and the next start of a device whose account went.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "src/account/popups/tests/PopupFixture.h"
#include "src/platform/Platform.h"
#include "src/store/AdManager.h"

namespace accounttest {
namespace {

using account::AccountDeletionHelper;
using SvcModule::Core::ScreenLock;

constexpr const char* kProgress = "progress_level";

// The game's deletion handler, step by step; what it ended with.
engine::Task<std::string> DeleteAccount() {
  // Checked before any popup or lock, so the offline way out has nothing to undo.
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    platform::Platform::SystemAlert("Network Offline", "", "Ok", "", [](bool) {});
    co_return "offline";
  }
  engine::Task<bool> shown = AccountDeletionHelper::Show();
  if (!co_await shown) co_return "declined";
  if (store::AdManager* ads = store::AdManager::Instance()) ads->SkipInterstitial(60);
  // Show has released its own lock by the time it answers, so the request needs one of its own.
  ScreenLock::Lock(true);
  // This value stands when the login client is not ready, which sends that case down the same path
  // as a failed request.
  VantorHelper::Result result{false, "vantor not connected"};
  if (VantorHelper::IsReady()) {
    engine::Task<VantorHelper::Result> deletion = VantorHelper::DeleteUser();
    result = co_await deletion;
  }
  // Released before either notice, because each notice locks the screen itself.
  ScreenLock::Unlock();
  if (!result.isOk) {
    engine::Task<void> notice = AccountDeletionHelper::ShowFailPopup(result);
    co_await notice;
    co_return "failed";
  }
  // Recorded where the login client looks at its next start.
  engine::Prefs::SetInt(VantorHelper::ACCOUNT_DELETED_KEY, 1);
  // Saved before the notice is awaited, so the mark is already stored if the app ends while the
  // notice is up.
  engine::Prefs::Save();
  engine::Task<void> notice = AccountDeletionHelper::ShowCompleteAndQuitPopup();
  co_await notice;
  engine::Application::Quit();
  co_return "deleted";
}

class AccountDeletionFlowTest : public PopupTest {};

TEST_F(AccountDeletionFlowTest, TapsDeleteTheAccountOrShowTheFailureAndTheNextStartIsANewPlayer) {
  struct Case {
    const char* name;
    bool serviceFails;
  };
  // Both cases share one script; each expectation is written in terms of serviceFails, so the
  // failure must leave undone exactly what the success does.
  for (const Case& c : {Case{"the service deletes", false}, Case{"the service fails", true}}) {
    SCOPED_TRACE(c.name);
    Restart();
    // Preferences outlive Restart, so the previous case's account and progress have to be cleared
    // by hand.
    engine::Prefs::DeleteAll();
    const auto first = FirstRun();
    engine::Prefs::SetInt(kProgress, 12);
    ASSERT_TRUE(engine::Prefs::Save());
    bool quitWhileShown = false;
    bool quit = false;
    // Looks at the moment the app asks to quit, since a check after the run could not tell whether
    // the notice was still up then.
    app->app().AddLifecycleListener([&](const char* event, bool) {
      if (std::string(event) != "wantsToQuit") return;
      quit = true;
      quitWhileShown = !Live<account::AccountDeletionCompletePopup>().empty();
    });
    // Set after FirstRun, so the failure hits the deletion and not the creation of the account.
    if (c.serviceFails) login.controls().FailNext(1);

    auto run = DeleteAccount();
    app->RunFrames(1);
    ToConfirmation();
    Type("DELETE");
    Tap(Confirm()->agreeBtn.get());
    EXPECT_TRUE(Locked()) << "the deletion runs behind the lock";
    // Waits for either notice, so a wrong outcome fails in the checks below and not by running out
    // of time.
    ASSERT_TRUE(Until([&] {
      return !Live<account::AccountDeletionCompletePopup>().empty() || !Live<account::AccountDeletionFailPopup>().empty();
    }));
    EXPECT_EQ(login.IsDeleted(first.userId), !c.serviceFails);
    EXPECT_TRUE(Locked());
    account::AccountDeletionOkPopup* notice = nullptr;
    if (c.serviceFails) notice = Live<account::AccountDeletionFailPopup>().front();
    else notice = Live<account::AccountDeletionCompletePopup>().front();
    Tap(notice->okBtn.get());
    ASSERT_TRUE(Finish(run));
    EXPECT_EQ(run.Result(), c.serviceFails ? "failed" : "deleted");
    EXPECT_EQ(quit, !c.serviceFails);
    EXPECT_EQ(quitWhileShown, !c.serviceFails) << "the completion notice stays until the app quits";
    // After a success the lock stays on up to the quit; after a failure the player has the screen
    // back.
    EXPECT_EQ(Locked(), !c.serviceFails);
    if (c.serviceFails) {
      EXPECT_EQ(Root(), nullptr) << "back to the game";
      EXPECT_EQ(engine::Prefs::GetInt(VantorHelper::ACCOUNT_DELETED_KEY, 0), 0);
    }

    // The next start: the login client's first phase erases everything, then a new account.
    const size_t created = Requests("CreateId").size();
    // The request count was taken before this restart, so the difference below holds only what the
    // next start sends: 1 for a deleted account, 0 for a kept one.
    Restart();
    // Called by itself before StartUp, so the erasing can be seen apart from the login that
    // follows.
    VantorHelper::CheckAccountDeletion();
    EXPECT_EQ(engine::Prefs::HasKey(kProgress), c.serviceFails);
    StartUp();
    EXPECT_EQ(VantorHelper::CurrentState(), LoginState::Connected);
    EXPECT_EQ(Requests("CreateId").size() - created, c.serviceFails ? 0u : 1u);
    EXPECT_EQ(*VantorHelper::UserId() != first.userId, !c.serviceFails);
    // Absent in both cases: a failure never wrote the mark, and a success had it erased with the
    // rest.
    EXPECT_FALSE(engine::Prefs::HasKey(VantorHelper::ACCOUNT_DELETED_KEY));
  }
}

}  // namespace
}  // namespace accounttest
