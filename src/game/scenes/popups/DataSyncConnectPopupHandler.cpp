/*
 * Takes the player from a sign-in button to a message about how the cloud save went. The buttons
 * start Connect, a static coroutine that keeps its state in locals and a shared flag, so it can
 * run on after the popup has closed. It signs in under a screen lock, syncs, uploads after a fresh
 * login whose sync succeeded, and queues the result popup. A failed sign-in skips the sync and
 * goes straight to that message. Leaving by the close button or the back key queues the settings
 * popup instead.
 */
#include "src/game/scenes/popups/DataSyncConnectPopupHandler.h"

#include <exception>
#include <memory>

#include "engine/core/ExceptionText.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/DataConflictResolver.h"
#include "src/game/scenes/popups/DataSyncResultPopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/Scene.h"
#include "src/store/AdManager.h"

namespace game {

using account::LoginBridge;
using account::LoginResult;
using account::VantorHelper;
using account::sync::MirrowenHelper;
using account::sync::SyncResult;
using SvcPlatform::Diagnostics::Debugger;

namespace {

// The value must be boxed as exactly SYNC_MESSAGE: the result popup casts to that type and shows
// no message for any other.
void ShowResult(SYNC_MESSAGE kind) { scene::Scene::QueuePopup(DataSyncResultPopupHandler::kName, std::any(kind)); }

}  // namespace

DataSyncConnectPopupHandler* DataSyncConnectPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<DataSyncConnectPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 7});
  PopupParts::Picture(body, "icon", "icon_cloud", {0, 2.2f, -0.1f}, 0.9f);
  PopupParts::Label(body, "Title", {0, 1.1f, -0.1f}, 0.55f);
  engine::TextMesh* note = PopupParts::Label(body, "FacebookMessage", {0, 0.2f, -0.1f}, 0.36f);
  h->facebookMessageObj = note->gameObject();
  engine::UIItem* facebook = PopupParts::Button(body, "BtnFacebook", {0, -1.3f, -0.1f}, {6.6f, 1.3f},
                                                PopupParts::Call(h, &DataSyncConnectPopupHandler::OnClickConnectFacebook),
                                                "btn_facebook");
  engine::UIItem* apple = PopupParts::Button(body, "BtnApple", {0, -2.7f, -0.1f}, {6.6f, 1.3f},
                                             PopupParts::Call(h, &DataSyncConnectPopupHandler::OnClickConnectApple),
                                             "btn_apple");
  // The order matters to Enter, which goes by position: index 0 is Facebook and index 1 is Apple.
  h->btnDataSync = {facebook->gameObject(), apple->gameObject()};
  PopupParts::CloseButton(body, {3.5f, 3, -0.2f}, PopupParts::Call(h, &DataSyncConnectPopupHandler::OnClickClose));
  return h;
}

void DataSyncConnectPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  // Sets the visible buttons again at each opening: the first is shown and the second hidden. The
  // size and null tests let this pass when a button is missing.
  if (!btnDataSync.empty())
    if (engine::Object* first = btnDataSync[0].get()) first->SetActive(true);
  if (btnDataSync.size() > 1)
    if (engine::Object* second = btnDataSync[1].get()) second->SetActive(false);
  if (engine::Object* note = facebookMessageObj.get()) note->SetActive(true);
  Fill();
}

// Runs on entry and again on a language change. Each path has to match the names given in Build; a
// button's label is found through the button itself.
void DataSyncConnectPopupHandler::Fill() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_sync_title"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/FacebookMessage"), PopupParts::Text("m_sync_desc"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnFacebook"), PopupParts::Text("m_sync_facebook"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnApple"), PopupParts::Text("m_sync_apple"));
}

// Nobody awaits the task after Forget, so Connect catches the failures of its two awaited calls
// itself and reports them through the result popup.
void DataSyncConnectPopupHandler::OnClickConnectFacebook() { Connect(LoginBridge::TYPE::FACEBOOK).Forget(); }

void DataSyncConnectPopupHandler::OnClickConnectApple() { Connect(LoginBridge::TYPE::APPLE).Forget(); }

void DataSyncConnectPopupHandler::OnClickClose() {
  Click();
  scene::Scene::QueuePopup("SettingPopup");
  Close(std::any());
}

// The same way out as OnClickClose, but without the Click call.
void DataSyncConnectPopupHandler::OnEscape() {
  scene::Scene::QueuePopup("SettingPopup");
  Close(std::any());
}

std::vector<account::UploadClientDataParam> DataSyncConnectPopupHandler::AllData() {
  return {{"gamedata", -1}, {"walletdata", -1}, {"leveldata", -1}, {"achievementdata", -1}};
}

void DataSyncConnectPopupHandler::UploadAllData() { MirrowenHelper::UploadClientDatas(AllData()); }

// Every lock taken here is released on each path. Exceptions are stored in the catch blocks and
// dealt with afterwards, so that the clean-up between is written once and runs for success and
// failure alike.
engine::Task<void> DataSyncConnectPopupHandler::Connect(LoginBridge::TYPE type) {
  Click();
  // An account that is already signed in has nothing to connect, so the popup closes without a
  // result message.
  if (VantorHelper::IsSocialLoggedIn()) {
    scene::Scene::ClosePopup(kName, std::any());
    co_return;
  }
  // The sign-in leaves the app; coming back must not be met by an advertisement.
  if (store::AdManager* ads = store::AdManager::Instance()) ads->SkipInterstitial(60);
  scene::Scene::Lock(true, "");
  // A social account already linked to another device's account is settled inside the
  // sign-in, through the data choice; the player closing it is not a failed connection.
  auto refused = std::make_shared<bool>(false);
  // The flag is jointly owned by the coroutine and the handler, so it stays valid for whichever of
  // them lasts longer.
  const int answers = DataConflictResolver::OnPlayerAnswered().Subscribe([refused](DataConflictResolver::Result r) {
    if (r == DataConflictResolver::Result::None) *refused = true;
  });
  LoginResult login = LoginResult::SvcLoginFail;
  std::exception_ptr failure;
  try {
    login = co_await VantorHelper::SocialLogin(type);
  } catch (...) {
    failure = std::current_exception();
  }
  // Done before the outcome is examined, since the branches below may return early. Left
  // subscribed, the handler would go on hearing later answers.
  DataConflictResolver::OnPlayerAnswered().Unsubscribe(answers);
  scene::Scene::Unlock();
  if (failure) {
    Debugger::LogError(std::string("[DataSyncConnectPopup] social login failed: ") + engine::DescribeException(failure));
    login = LoginResult::SvcLoginFail;
  }
  // Two outcomes count as signed in: a plain success, and one where a duplicate account was
  // settled on the way.
  if (login != LoginResult::Success && login != LoginResult::SuccessWithResolveDuplicateLogin) {
    // If the player closed the data choice, refused is true and the message is SAVEFAIL; a login
    // that failed with no such answer gives CONNECTFAIL.
    ShowResult(*refused ? SYNC_MESSAGE::SAVEFAIL : SYNC_MESSAGE::CONNECTFAIL);
    scene::Scene::ClosePopup(kName, std::any());
    co_return;
  }
  scene::Scene::ClosePopup(kName, std::any());
  // After a duplicate login the conflict was settled during the sign-in; nothing is left to upload.
  const bool fresh = login == LoginResult::Success;
  // Tied to the same flag as the Unlock further down; the two conditions must change together or
  // the lock and its release no longer pair up.
  if (fresh) scene::Scene::Lock(true, "Upload Data...");
  SyncResult sync = SyncResult::Fail;
  try {
    sync = co_await MirrowenHelper::SyncWithInitLoginResult(login, type);
  } catch (...) {
    failure = std::current_exception();
  }
  // A stored exception here can come from the sync alone: one from the sign-in turned the login
  // into a failure, and that path has already returned.
  if (failure) {
    Debugger::LogError(std::string("[DataSyncConnectPopup] cloud sync failed: ") + engine::DescribeException(failure));
    sync = SyncResult::Fail;
  }
  // A failed or cancelled sync leaves the server copy the player kept; only a sync that
  // went through may be followed by the device's data.
  if (fresh && sync == SyncResult::Success) UploadAllData();
  if (fresh) scene::Scene::Unlock();
  // The message follows the sync result, since UploadAllData returns nothing. A settled duplicate
  // login whose sync succeeds therefore shows SAVESUCCESS without any upload.
  ShowResult(sync == SyncResult::Success ? SYNC_MESSAGE::SAVESUCCESS : SYNC_MESSAGE::SAVEFAIL);
}

}  // namespace game
