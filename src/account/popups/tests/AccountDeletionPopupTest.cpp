// The account-deletion popups as the player meets them: the two notices, the typed word,
// closing and cancelling, the notices of the end, the screen shapes and the developer
// pad's language tab.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/resources/Templates.h"
#include "src/account/popups/AccountDeletionCheatView.h"
#include "src/account/popups/SessionExpiredHelper.h"
#include "src/account/popups/SessionExpiredRootPopup.h"
#include "src/account/popups/tests/PopupFixture.h"
#include "src/platform/cheatpad/CheatPadTabView.h"
#include "src/scene/localization/BaseLocalizationManager.h"

namespace accounttest {
namespace {

using account::AccountDeletionHelper;
using engine::ScreenOrientation;

class AccountDeletionPopupTest : public PopupTest {
 protected:
  // Finds a label by its object's name and returns the first match's text, searching the children
  // of the popup.
  static std::string Label(engine::Component* popup, const std::string& name) {
    for (auto* text : popup->gameObject()->GetComponentsInChildren<engine::ui::Text>(true))
      if (text->gameObject()->name() == name) return text->text();
    // The wanted name is part of the answer, so a failed comparison shows which label was not
    // found.
    return "(no label " + name + ")";
  }
  // Leaves whatever is open the way a cancel would, down to the end of Show.
  void CloseAll(engine::Task<bool>& shown) {
    while (AccountDeletionHelper::CancelablePopupCount() > 0) AccountDeletionHelper::ClosePopup();
    app->RunFrames(1);
    // ASSERT_TRUE needs a function that returns void, so the caller reads the answer from shown
    // itself.
    ASSERT_TRUE(shown.IsCompleted());
  }
};

// Goes through all four combinations of the two ticks, with a fresh Show for each, so no tick
// carries over from one case to the next.
TEST_F(AccountDeletionPopupTest, AgreeShowsAndWorksOnlyWithBothNoticesTicked) {
  struct Case {
    const char* name;
    bool data, subscribe;
  };
  const Case cases[] = {{"none", false, false}, {"the data notice", true, false}, {"the subscription notice", false, true},
                        {"both", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto shown = AccountDeletionHelper::Show();
    app->RunFrames(1);
    auto* consent = Consent();
    ASSERT_NE(consent, nullptr);
    // The notices start unticked, so one tap ticks a notice and a case without the tap leaves it
    // off.
    if (c.data) Tap(consent->dataNoticeToggle.get());
    if (c.subscribe) Tap(consent->subscribeNoticeToggle.get());
    const bool both = c.data && c.subscribe;
    EXPECT_EQ(consent->agreeBtnImage->sprite, both ? "consent_button_on" : "consent_button_off");
    EXPECT_EQ(consent->agreeBtn->interactable(), both);
    // Tapped in every case: with a notice missing the button must ignore the tap, and no
    // confirmation may appear.
    Tap(consent->agreeBtn.get());
    EXPECT_EQ(Confirm() != nullptr, both);
    // One more than the popups a cancel closes in turn: 2 with the consent popup alone, 3 with the
    // confirmation on top.
    EXPECT_EQ(AccountDeletionHelper::CancelablePopupCount(), both ? 3u : 2u);
    EXPECT_FALSE(shown.IsCompleted());
    CloseAll(shown);
    // Cancelling counts as declining, even where both notices were ticked.
    EXPECT_FALSE(shown.Result());
  }
  // Checked once after the loop, so it covers all four rounds of opening and closing.
  EXPECT_EQ(Problems(), 0);
}

TEST_F(AccountDeletionPopupTest, ClosingTheConsentPopupEndsShowWithFalseAndUnlocks) {
  auto shown = AccountDeletionHelper::Show();
  app->RunFrames(1);
  EXPECT_TRUE(Locked());
  // One notice is ticked first, so the popup is closed with the consent half given.
  Tap(Consent()->dataNoticeToggle.get());
  Tap(Consent()->closeBtn.get());
  // No frame runs between the tap and this check, so the close itself has to complete the wait.
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_EQ(Root(), nullptr) << "the root and its popups are gone at once";
  EXPECT_FALSE(Locked());
  EXPECT_EQ(AccountDeletionHelper::CancelablePopupCount(), 0u);
  EXPECT_EQ(Problems(), 0) << "the popups left the stack in order";
}

// Follows the orientation through both of its uses: the name of the consent template and the size
// of the canvas. The test does not end on a check of Problems(), since its last case logs an
// assertion on purpose.
TEST_F(AccountDeletionPopupTest, TheScreenShapePicksTheConsentLayoutAndTheCanvasSize) {
  struct Case {
    ScreenOrientation orientation;
    const char* consent;
    engine::Vec2 reference;
    bool asserted;
  };
  const Case cases[] = {
      {ScreenOrientation::Portrait, "AccountDeletionConsent.portrait", {640, 1136}, false},
      {ScreenOrientation::PortraitUpsideDown, "AccountDeletionConsent.portrait", {640, 1136}, false},
      {ScreenOrientation::LandscapeLeft, "AccountDeletionConsent.landscape", {1136, 640}, false},
      {ScreenOrientation::LandscapeRight, "AccountDeletionConsent.landscape", {1136, 640}, false},
      {ScreenOrientation::AutoRotation, "AccountDeletionConsent.portrait", {640, 1136}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.consent + std::string(" ") + platform::ScreenOrientationName(c.orientation));
    // Set before Show, because the layout is chosen while the popups are being made.
    engine::Screen::SetOrientation(c.orientation);
    // Cleared for each case, so the count below belongs to this orientation alone.
    app->log().Clear();
    auto shown = AccountDeletionHelper::Show();
    app->RunFrames(1);
    ASSERT_NE(Consent(), nullptr);
    EXPECT_EQ(Consent()->gameObject()->name(), c.consent);
    EXPECT_EQ(Root()->GetComponent<engine::ui::CanvasScaler>()->referenceResolution, c.reference);
    // The log holds the message with underscores for spaces, and the two literals join into one
    // string. AutoRotation fits neither shape, so it logs this once and then gets the portrait
    // layout at 640 by 1136.
    EXPECT_EQ(app->log().Count("AccountDeletionBehaviour.ConvertOrientationToNoDirectionName_invalid_orientation:_"
                               "AutoRotation"),
              c.asserted ? 1 : 0);
    CloseAll(shown);
  }
}

TEST_F(AccountDeletionPopupTest, OnlyTheExactWordInLettersLetsTheDeletionGoOn) {
  struct Case {
    const char* typed;
    const char* kept;
    bool answered;
  };
  // The button goes by the text left in the field, not by the keys pressed. "DEL3ETE" loses its 3
  // and passes as "DELETE", while "42" loses everything and leaves the field empty.
  const Case cases[] = {
      {"DEL3ETE", "DELETE", true},   // a digit is taken, then dropped
      {"DE LE-TE\xC3\xA9", "DELETE", true},  // neither a space, a sign nor an accented letter is taken
      {"delete", "delete", false},   // letter case counts
      {"DELET", "DELET", false},
      {"DELETEE", "DELETEE", false},
      {"42", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto shown = AccountDeletionHelper::Show();
    app->RunFrames(1);
    ToConfirmation();
    // With nothing typed yet the button has to be off, or the word would not be needed.
    EXPECT_FALSE(Confirm()->agreeBtn->interactable());
    Type(c.typed);
    EXPECT_EQ(Confirm()->inputField->text(), c.kept);
    EXPECT_EQ(Confirm()->agreeBtn->interactable(), c.answered);
    // Tapped even when it is off, to show that a wrong word cannot get through by tapping.
    Tap(Confirm()->agreeBtn.get());
    if (c.answered) {
      ASSERT_TRUE(shown.IsCompleted());
      // The one way to get true from Show: both notices ticked, the exact word typed and the
      // button tapped.
      EXPECT_TRUE(shown.Result());
      EXPECT_EQ(Root(), nullptr);
      EXPECT_FALSE(Locked());
      EXPECT_EQ(AccountDeletionHelper::CancelablePopupCount(), 0u);
    } else {
      EXPECT_FALSE(shown.IsCompleted());
      // A refused word leaves the popups open and the screen locked, so they are closed before the
      // next case.
      CloseAll(shown);
    }
  }
  EXPECT_EQ(Problems(), 0);
}

// Closing the confirmation is a step back and not an answer: Show goes on waiting, the screen
// stays locked and the ticks are kept.
TEST_F(AccountDeletionPopupTest, ClosingTheConfirmationReturnsToTheConsentAsItWas) {
  AccountDeletionHelper::ClosePopup();  // nothing open: nothing happens
  EXPECT_EQ(Problems(), 0);

  auto shown = AccountDeletionHelper::Show();
  app->RunFrames(1);
  ToConfirmation();
  // A part of the word is typed first, so the confirmation is left in the middle of the entry.
  Type("DEL");
  Tap(Confirm()->closeBtn.get());
  EXPECT_EQ(Confirm(), nullptr);
  ASSERT_NE(Consent(), nullptr);
  // Both ticks and the lit button must survive the trip, so the player can go on without ticking
  // again.
  EXPECT_TRUE(Consent()->dataNoticeToggle->isOn());
  EXPECT_TRUE(Consent()->subscribeNoticeToggle->isOn());
  EXPECT_EQ(Consent()->agreeBtnImage->sprite, "consent_button_on");
  EXPECT_FALSE(shown.IsCompleted());
  EXPECT_TRUE(Locked());

  // A cancel closes the top popup only: the confirmation, then the consent popup.
  Tap(Consent()->agreeBtn.get());
  // The kept ticks are enough to open the confirmation a second time.
  ASSERT_NE(Confirm(), nullptr);
  AccountDeletionHelper::ClosePopup();
  EXPECT_EQ(Confirm(), nullptr);
  EXPECT_NE(Consent(), nullptr);
  // Closing the consent popup ends the whole flow, so the root goes with it and the wait completes
  // with false.
  AccountDeletionHelper::ClosePopup();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_EQ(Root(), nullptr);
  EXPECT_FALSE(Locked());
  // The stack is empty again after a full run, and one more cancel must still do nothing.
  AccountDeletionHelper::ClosePopup();
  EXPECT_EQ(Problems(), 0);
}

// Crosses the two notices with the two ways to close them. OK and cancel must end the wait alike;
// what differs is whether the root and the lock stay.
TEST_F(AccountDeletionPopupTest, TheEndNoticesCloseOnOkOrCancelAndOnlyTheFailureLetsGo) {
  struct Case {
    const char* name;
    bool complete;
    bool byCancel;
  };
  const Case cases[] = {{"failure, OK", false, false}, {"failure, cancel", false, true},
                        {"completion, OK", true, false}, {"completion, cancel", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The notices are shown without a consent before them, since each brings its own root and
    // lock.
    auto shown = c.complete ? AccountDeletionHelper::ShowCompleteAndQuitPopup()
                            : AccountDeletionHelper::ShowFailPopup({false, "DeleteId response is null"});
    app->RunFrames(1);
    EXPECT_TRUE(Locked());
    // Both notices share this base type, so the steps after the lookup need only one pointer.
    account::AccountDeletionOkPopup* notice = nullptr;
    if (c.complete) {
      auto found = Live<account::AccountDeletionCompletePopup>();
      if (!found.empty()) notice = found.back();
    } else {
      auto found = Live<account::AccountDeletionFailPopup>();
      if (!found.empty()) notice = found.back();
    }
    ASSERT_NE(notice, nullptr);
    // If the notice has no such label, Label returns its placeholder text, which does not contain
    // "DeleteId" either.
    EXPECT_EQ(Label(notice, "AD_Fail_Body").find("DeleteId"), std::string::npos) << "the reason is not shown";
    if (c.byCancel) AccountDeletionHelper::ClosePopup();
    else Tap(notice->okBtn.get());
    app->RunFrames(1);
    ASSERT_TRUE(shown.IsCompleted());
    // The completion notice stays, locked, until the app quits.
    EXPECT_EQ(Root() != nullptr, c.complete);
    EXPECT_EQ(Locked(), c.complete);
    // The app does not quit in this test, so the root and the lock left by the completion notice
    // are removed by hand; otherwise the next case would start with them. The notice goes before
    // its root to keep the order in which popups leave the stack.
    if (c.complete) {  // as the quit would, top first
      engine::Object::DestroyImmediate(notice->gameObject());
      engine::Object::DestroyImmediate(Root()->gameObject());
      SvcModule::Core::ScreenLock::Unlock();
    }
  }
  EXPECT_EQ(Problems(), 0);
}

TEST_F(AccountDeletionPopupTest, TheDeveloperTabSwitchesThePopupsLanguageAndClosesThePad) {
  // The pad has to exist before Show, because the popups add their tab to it when they appear.
  platform::CheatPadObject* pad = DeveloperPad();
  ASSERT_NE(pad, nullptr);
  auto shown = AccountDeletionHelper::Show();
  app->RunFrames(1);
  EXPECT_EQ(Label(Consent(), "AD_Consent_Title"), "Delete your account");
  platform::CheatPadManager::Instance().OpenCheatPad();
  // Of the same optional type as removeKey, so the two compare directly and a tab without a key
  // does not match.
  const std::optional<std::string> key = "AccountDeletionCheatView";
  std::vector<platform::CheatViewInfo> tabs;
  for (const auto& info : pad->cheatViewInfos)
    if (info.removeKey == key) tabs.push_back(info);
  // Exactly one tab, though the flow is made of several objects.
  ASSERT_EQ(tabs.size(), 1u);
  const platform::CheatViewInfo tab = tabs.front();
  EXPECT_EQ(tab.tab->titleText->text(), "AccountDeletion");
  // Switching the tab's toggle on brings up its view, and the frame after it lets the view fill
  // its dropdown.
  tab.tab->toggle->SetIsOn(true);
  app->RunFrames(1);
  auto* view = tab.view->GetComponent<account::AccountDeletionCheatView>();
  ASSERT_NE(view, nullptr);
  auto* dropdown = view->accountDeletionLanguageDropdown.get();
  EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"English", "Korean", "Japanese"}));
  EXPECT_EQ(dropdown->value(), 0);

  // Index 2 is Japanese in the list above. The consent popup is already open, so its labels must
  // change in place.
  dropdown->SetValue(2);
  EXPECT_EQ(Label(Consent(), "AD_Consent_Title"), "アカウントの削除");
  EXPECT_FALSE(platform::CheatPadManager::Instance().IsActive());
  // What is stored is the engine's language value, not the dropdown's index. The default of -1
  // makes a missing entry fail the comparison.
  EXPECT_EQ(engine::Prefs::GetInt(scene::BaseLocalizationManager::currentLanguageKey, -1),
            static_cast<int32_t>(engine::SystemLanguage::Japanese));
  // A popup made after the switch is in the new language too.
  ToConfirmation();
  EXPECT_EQ(Label(Confirm(), "AD_Confirm_Agree"), "アカウントを削除");

  // Shown again, the tab selects the language in use.
  platform::CheatPadManager::Instance().OpenCheatPad();
  // Turned off and on again so that the view is enabled anew and has to read the current language.
  tab.view->SetActive(false);
  tab.view->SetActive(true);
  EXPECT_EQ(dropdown->value(), 2);

  CloseAll(shown);
  for (const auto& info : pad->cheatViewInfos) EXPECT_NE(info.removeKey, key) << "the tab leaves with the popups";
}

// The pad is a developer's tool, so the whole flow has to work without it. DeveloperPad is not
// called here, which leaves the manager without a pad.
TEST_F(AccountDeletionPopupTest, WithoutTheDeveloperPadThePopupsOnlyWarn) {
  auto shown = AccountDeletionHelper::Show();
  app->RunFrames(1);
  ToConfirmation();
  CloseAll(shown);
  // At least one, because the number of popups that look for the pad does not matter here.
  EXPECT_GE(app->log().Count("CheatPadObject is null"), 1);
  // The warnings above are expected and must not count as problems.
  EXPECT_EQ(Problems(), 0);
  EXPECT_FALSE(platform::CheatPadManager::Instance().HasCheatPad());
}

// A popup that cannot be made must not leave its caller waiting or the screen locked. Each of the
// four ways to show a popup is tried with its root template taken away.
TEST_F(AccountDeletionPopupTest, AMissingPopupRootEndsTheWaitBehindNoLock) {
  struct Case {
    const char* resource;
    std::function<bool()> show;  // whether the wait ended
    const char* asserted;
  };
  // The calls are stored as functions, so each one runs inside the loop, after its template is
  // gone.
  const Case cases[] = {
      {account::AccountDeletionRootPopup::kResource,
       [] {
         // Completion is tested first, so Result is read only from a finished task; a flow that
         // never appeared counts as declined.
         auto shown = AccountDeletionHelper::Show();
         return shown.IsCompleted() && !shown.Result();
       },
       "AccountDeletionRootPopup.Instantiate_resource_is_null"},
      {account::AccountDeletionRootPopup::kResource,
       [] { return AccountDeletionHelper::ShowFailPopup({false, "x"}).IsCompleted(); },
       "AccountDeletionRootPopup.Instantiate_resource_is_null"},
      {account::AccountDeletionRootPopup::kResource,
       [] { return AccountDeletionHelper::ShowCompleteAndQuitPopup().IsCompleted(); },
       "AccountDeletionRootPopup.Instantiate_resource_is_null"},
      {account::SessionExpiredRootPopup::kResource, [] { return account::SessionExpiredHelper::Show().IsCompleted(); },
       "SessionExpiredRootPopup.Instantiate_resource_is_null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    // With the template gone Instantiate finds no resource, logs its assertion and returns null.
    engine::Templates::Unregister(c.resource);
    app->log().Clear();
    EXPECT_TRUE(c.show());
    // The session-expired helper locks before it looks at the root, so this also shows that it
    // unlocks again.
    EXPECT_FALSE(Locked());
    EXPECT_EQ(app->log().Count(c.asserted), 1);
    // Puts the template back for the next case and for later tests. The checks above are EXPECTs,
    // which do not leave the loop, so this line is reached even when one fails.
    account::AccountPopupTemplates::Register();
  }
}

}  // namespace
}  // namespace accounttest
