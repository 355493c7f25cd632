/*
 * Carries an account deletion from the player's confirmation to quitting the app.
 * ShowDeleteAccountPopup handles what the player sees: the offline alert, the confirmation, the
 * lock and the closing notice. ProcessDeleteAccount does the deletion and leaves a stored mark for
 * the next start. An ErrorReason passes between them, and a failed one ends in a notice with the
 * app still running.
 */
#include "src/game/scenes/popups/DeleteAccountHandler.h"

#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/popups/AccountDeletionHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/native/NativeInterface.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"

namespace game {

using account::VantorHelper;
using SvcPlatform::Diagnostics::Debugger;

void DeleteAccountHandler::OnDeleteAccount() { ShowDeleteAccountPopup().Forget(); }

engine::Task<void> DeleteAccountHandler::ShowDeleteAccountPopup() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    platform::NativeInterface::ShowAlert("Network Offline", "", "Ok", [](bool) {});
    co_return;
  }
  engine::Task<bool> shown = account::AccountDeletionHelper::Show();
  // Up to this point nothing has been locked or deleted, so declining just ends the sequence.
  if (!co_await shown) co_return;
  if (store::AdManager* ads = store::AdManager::Instance()) ads->SkipInterstitial(60);
  SvcModule::Core::ScreenLock::Lock(true, "Loading...");
  // Starts as a failure, so the catch-all branch below, which has no text of its own to give,
  // still reports "deletion failed".
  ErrorReason result{false, "deletion failed"};
  // Whatever happens inside the deletion, the lock goes and the player hears of it.
  try {
    engine::Task<ErrorReason> deletion = ProcessDeleteAccount();
    result = co_await deletion;
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("DeleteAccountHandler : the deletion failed : ") + e.what());
    result = ErrorReason{false, e.what()};
  } catch (...) {
    Debugger::LogError("DeleteAccountHandler : the deletion failed");
  }
  // Released before either notice opens, so the player can answer it.
  SvcModule::Core::ScreenLock::Unlock();
  if (!result.isOk) {
    engine::Task<void> notice = account::AccountDeletionHelper::ShowFailPopup(result);
    co_await notice;
    co_return;
  }
  engine::Task<void> notice = account::AccountDeletionHelper::ShowCompleteAndQuitPopup();
  co_await notice;
  // Reached after the completion notice has been awaited, so the app does not close under it.
  engine::Application::Quit();
}

engine::Task<DeleteAccountHandler::ErrorReason> DeleteAccountHandler::ProcessDeleteAccount() {
  // When the login module is not ready, DeleteUser is not called and no mark is written.
  if (!VantorHelper::IsReady()) co_return ErrorReason{false, kNotConnected};
  engine::Task<ErrorReason> deletion = VantorHelper::DeleteUser();
  ErrorReason result = co_await deletion;
  // Returning here keeps the mark from being set for an account that still exists.
  if (!result.isOk) co_return result;
  // The mark the login module erases the device by at its next start.
  engine::Prefs::SetInt(VantorHelper::ACCOUNT_DELETED_KEY, 1);
  // Written out at once, because the app quits soon after and the mark has to be there at the next
  // start.
  engine::Prefs::Save();
  // No sign-in credential reaches analytics.
  analytics::AnalyticsHelper::LogAccountDeleteSucceed("");
  co_return ErrorReason::Ok;
}

void DeleteAccountHandler::CheckAccountDeletion() { VantorHelper::CheckAccountDeletion(); }

}  // namespace game
