#pragma once
// The account popups over the login test's App (a login peer on a free port, stored
// settings in files): the popups' templates, their string table, fonts and pictures
// beside the backend configuration, no developer pad unless a test makes one, and taps
// landing where a popup's parts are drawn.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/World.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/account/popups/AccountDeletionConfirmPopup.h"
#include "src/account/popups/AccountDeletionConsentPopup.h"
#include "src/account/popups/AccountDeletionHelper.h"
#include "src/account/popups/AccountDeletionOkPopup.h"
#include "src/account/popups/AccountDeletionRootPopup.h"
#include "src/account/popups/AccountPopupTemplates.h"
#include "src/account/tests/LoginFixture.h"
#include "src/foundation/pool/Pool.h"
#include "src/platform/Profile.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/platform/cheatpad/CheatPadObject.h"
#include "src/platform/consent/TLConsentBehaviour.h"
#include "src/scene/ScreenLock.h"

namespace accounttest {

class PopupTest : public LoginTest {
 protected:
  PopupTest() {
    // What the popups draw with, beside the fixture's backend configuration.
    namespace fs = std::filesystem;
    const fs::path from(NINEFOLD_SOURCE_DIR "/assets");
    for (const char* part : {"TLConsentLocalization.json", "FontAssets", "fonts", "sprites", "settings"})
      fs::copy(from / part, fs::path(assets.root()) / part, fs::copy_options::recursive);
  }
  void SetUp() override {
    LoginTest::SetUp();
    if (HasFatalFailure()) return;
    Isolate();
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    account::AccountPopupTemplates::Register();
  }
  void TearDown() override {
    Isolate();
    platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV);
    LoginTest::TearDown();
  }
  static void Isolate() {
    SvcModule::TLPool::Pool::ResetForTesting();
    platform::CheatPadManager::ResetForTesting();
  }

  static bool Locked() { return SvcModule::Core::ScreenLock::IsLock(); }

  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> found;
    for (engine::Object* root : engine::App::Current().world().roots())
      if (root && !root->isDestroying())
        for (T* c : root->GetComponentsInChildren<T>(false))
          if (!c->isDestroying()) found.push_back(c);
    return found;
  }
  static account::AccountDeletionRootPopup* Root() {
    auto roots = Live<account::AccountDeletionRootPopup>();
    return roots.empty() ? nullptr : roots.back();
  }
  static account::AccountDeletionConsentPopup* Consent() { return Root() ? Root()->consentPopup.get() : nullptr; }
  static account::AccountDeletionConfirmPopup* Confirm() { return Root() ? Root()->confirmPopup.get() : nullptr; }

  // The screen point at the centre of the component's rectangle.
  static engine::Vec2 Centre(engine::Component* c) {
    auto* rect = engine::ui::RectTransform::Of(c->gameObject());
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    auto* cam = engine::ui::RectTransformUtility::ResolveCamera(rect, nullptr);
    return engine::ui::RectTransformUtility::WorldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f);
  }
  // A tap where the component is drawn; the interface is laid out first.
  void Tap(engine::Component* c) {
    ASSERT_NE(c, nullptr);
    app->RunFrames(1);
    engine::test::TapScreen(*app, Centre(c));
  }
  // Into the confirmation popup's field, as the keyboard types.
  void Type(const std::string& text) {
    ASSERT_NE(Confirm(), nullptr);
    Tap(Confirm()->inputField.get());
    engine::test::TypeText(*app, text);
  }
  // Both notices ticked and agreed: the confirmation popup is up.
  void ToConfirmation() {
    ASSERT_NE(Consent(), nullptr);
    Tap(Consent()->dataNoticeToggle.get());
    Tap(Consent()->subscribeNoticeToggle.get());
    Tap(Consent()->agreeBtn.get());
    ASSERT_NE(Confirm(), nullptr);
  }
  // A developer's device: the pad exists (closed).
  platform::CheatPadObject* DeveloperPad() {
    platform::CheatPadManager::CreateCheatPadManager();
    platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::ENABLE_CHEAT);
    app->Step();
    return platform::CheatPadManager::Instance().cheatPadObject.get();
  }
  int Problems() const {
    return app->log().CountOfType(engine::LogType::Error) + app->log().CountOfType(engine::LogType::Assert) +
           app->log().CountOfType(engine::LogType::Exception);
  }
};

}  // namespace accounttest
