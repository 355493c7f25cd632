// Pictures of every account popup, in both screen shapes and the three languages, kept
// beside the build for a look at them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "src/account/popups/SessionExpiredHelper.h"
#include "src/account/popups/tests/PopupFixture.h"
#include "src/platform/cheatpad/CheatPadTabView.h"
#include "src/scene/localization/BaseLocalizationManager.h"

namespace accounttest {
namespace {

using account::AccountDeletionHelper;
using engine::SystemLanguage;

class AccountPopupPicturesTest : public PopupTest {};

TEST_F(AccountPopupPicturesTest, PicturesOfEveryPopup) {
  struct Shot {
    const char* name;
    SystemLanguage language;
    bool landscape;
    std::function<void()> show;
  };
  const Shot shots[] = {
      {"consent-en", SystemLanguage::English, false, [] { AccountDeletionHelper::Show().Forget(); }},
      {"consent-ticked-ko", SystemLanguage::Korean, false,
       [this] {
         AccountDeletionHelper::Show().Forget();
         Tap(Consent()->dataNoticeToggle.get());
         Tap(Consent()->subscribeNoticeToggle.get());
       }},
      {"consent-landscape-ja", SystemLanguage::Japanese, true, [] { AccountDeletionHelper::Show().Forget(); }},
      {"confirm-en", SystemLanguage::English, false,
       [this] {
         AccountDeletionHelper::Show().Forget();
         ToConfirmation();
         Type("DELE");
       }},
      {"confirm-landscape-ko", SystemLanguage::Korean, true,
       [this] {
         AccountDeletionHelper::Show().Forget();
         ToConfirmation();
         Type("DELETE");
       }},
      {"fail-ja", SystemLanguage::Japanese, false,
       [] { AccountDeletionHelper::ShowFailPopup({false, "DeleteId response is null"}).Forget(); }},
      {"complete-ko", SystemLanguage::Korean, false, [] { AccountDeletionHelper::ShowCompleteAndQuitPopup().Forget(); }},
      {"session-expired-en", SystemLanguage::English, false, [] { account::SessionExpiredHelper::Show().Forget(); }},
      {"session-expired-landscape-ja", SystemLanguage::Japanese, true,
       [] { account::SessionExpiredHelper::Show().Forget(); }},
      {"developer-tab-en", SystemLanguage::English, false,
       [this] {
         platform::CheatPadObject* pad = DeveloperPad();
         AccountDeletionHelper::Show().Forget();
         platform::CheatPadManager::Instance().OpenCheatPad();
         for (const auto& info : pad->cheatViewInfos)
           if (info.removeKey == std::string("AccountDeletionCheatView")) info.tab->toggle->SetIsOn(true);
       }},
  };
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot.name);
    Restart();
    Isolate();
    engine::HeadlessRenderer renderer(app->app());
    ASSERT_TRUE(renderer.ok());
    engine::Application::SetSystemLanguage(shot.language);
    engine::Prefs::DeleteKey(scene::BaseLocalizationManager::currentLanguageKey);
    if (shot.landscape) app->app().SetScreenSize(1280, 720);
    engine::Screen::SetOrientation(shot.landscape ? engine::ScreenOrientation::LandscapeLeft
                                                  : engine::ScreenOrientation::Portrait);
    shot.show();
    app->RunFrames(3);
    EXPECT_TRUE(app->app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/account-popup-" + shot.name + ".png"));
  }
}

}  // namespace
}  // namespace accounttest
