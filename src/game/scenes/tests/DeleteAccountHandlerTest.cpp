// The account deletion as the game runs it, against the login peer: offline only the
// alert; a refused deletion releases the lock, shows the failure and keeps the device as
// it was; a deletion quits, and the next start is a new player on an empty device.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "src/account/popups/tests/PopupFixture.h"
#include "src/game/scenes/popups/DeleteAccountHandler.h"

namespace game {
namespace {

using account::VantorHelper;

// A phone's native alerts, as the deletion's offline notice uses them.
struct AlertPhone final : platform::NativeInterfaceBase {
  struct Alert {
    std::string title, message, button;
  };
  std::vector<Alert> alerts;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                 platform::BoolCallback) override {
    alerts.push_back({title, message, button});
  }
};

constexpr const char* kProgress = "progress_level";

// An Apple sign-in, which the deletion asks for again, that breaks instead of answering.
struct BrokenAppleBridge final : account::LoginBridge {
  std::string BridgeName() const override { return TypeName(TYPE::APPLE); }
  void SetBridgeName(const std::string&) override {}
  bool IsReady() const override { return true; }
  bool IsCurrentPlatformSupported() const override { return true; }
  TYPE Type() const override { return TYPE::APPLE; }
  std::string UniqueId() const override { return "apple-player"; }
  void Login(LoginCallback) override { throw std::runtime_error("sign-in broke"); }
  void LoginFresh(LoginCallback) override { throw std::runtime_error("sign-in broke"); }
  void Logout() override {}
  void Reset() override {}
};

class DeleteAccountHandlerTest : public accounttest::PopupTest {
 protected:
  bool Flagged() { return engine::Prefs::GetInt(VantorHelper::ACCOUNT_DELETED_KEY, 0) != 0; }
};

TEST_F(DeleteAccountHandlerTest, OfflineOnlyTheAlertShows) {
  FirstRun();
  auto phone = std::make_shared<AlertPhone>();
  platform::NativeInterface::SetImpl(phone);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto run = DeleteAccountHandler::ShowDeleteAccountPopup();
  ASSERT_TRUE(Finish(run));
  platform::NativeInterface::SetImpl(device);
  ASSERT_EQ(phone->alerts.size(), 1u);
  EXPECT_EQ(phone->alerts[0].title, "Network Offline");
  EXPECT_EQ(phone->alerts[0].message, "");
  EXPECT_EQ(phone->alerts[0].button, "Ok");
  EXPECT_EQ(Root(), nullptr) << "no popup of the account module";
  EXPECT_FALSE(Locked());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DeleteAccountHandlerTest, ARefusalUnlocksAndTellsThePlayerAndADeletionQuitsToAnEmptyDevice) {
  struct Case {
    const char* name;
    bool refused;
    bool broken;  // the deletion's sign-in raises an error
  };
  for (const Case& c : {Case{"the service refuses", true, false}, Case{"the sign-in breaks", true, true},
                        Case{"the service deletes", false, false}}) {
    SCOPED_TRACE(c.name);
    Restart();
    engine::Prefs::DeleteAll();
    const auto first = FirstRun();
    engine::Prefs::SetInt(kProgress, 12);
    ASSERT_TRUE(engine::Prefs::Save());
    bool quit = false;
    app->app().AddLifecycleListener([&](const char* event, bool) {
      if (std::string(event) == "wantsToQuit") quit = true;
    });
    if (c.broken) {
      VantorHelper::AddLoginBridge(std::make_shared<BrokenAppleBridge>());
      VantorHelper::SetLoggedInType(account::LoginBridge::TYPE::APPLE);
    } else if (c.refused) {
      login.controls().FailNext(1);
    }

    auto run = DeleteAccountHandler::ShowDeleteAccountPopup();
    app->RunFrames(1);
    ToConfirmation();
    Type("DELETE");
    Tap(Confirm()->agreeBtn.get());
    ASSERT_TRUE(Until([&] {
      return !Live<account::AccountDeletionCompletePopup>().empty() || !Live<account::AccountDeletionFailPopup>().empty();
    }));
    EXPECT_EQ(login.IsDeleted(first.userId), !c.refused);
    EXPECT_EQ(Flagged(), !c.refused) << "marked only once the service confirmed";
    account::AccountDeletionOkPopup* notice = nullptr;
    if (c.refused) notice = Live<account::AccountDeletionFailPopup>().front();
    else notice = Live<account::AccountDeletionCompletePopup>().front();
    Tap(notice->okBtn.get());
    ASSERT_TRUE(Finish(run));
    EXPECT_EQ(quit, !c.refused);
    if (c.refused) {
      EXPECT_FALSE(Locked()) << "back to the game, unlocked";
      EXPECT_EQ(app->log().Contains("sign-in broke"), c.broken) << "the error is logged";
      EXPECT_EQ(Root(), nullptr);
      EXPECT_TRUE(engine::Prefs::HasKey(kProgress));
      VantorHelper::SetLoggedInType(account::LoginBridge::TYPE::NONE);
      continue;
    }
    // The next start: the earliest check erases the device before the login makes a new account.
    Restart();
    DeleteAccountHandler::CheckAccountDeletion();
    EXPECT_FALSE(engine::Prefs::HasKey(kProgress));
    EXPECT_FALSE(engine::Prefs::HasKey(VantorHelper::ACCOUNT_DELETED_KEY));
    EXPECT_FALSE(VantorHelper::UserId().has_value()) << "no login info left";
    StartUp();
    EXPECT_NE(VantorHelper::UserId().value_or(first.userId), first.userId) << "a new account";
  }
}

}  // namespace
}  // namespace game
