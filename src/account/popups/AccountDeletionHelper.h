#pragma once
// The account-deletion popups as the game's deletion handler uses them: the consent and
// confirmation steps, then the failure or the completion notice. It deletes nothing
// itself. Each entry point makes its own popup root (a canvas over the game) and locks
// the screen while it is up:
//
//   engine::Task<bool> agreed = AccountDeletionHelper::Show();       // false: the player left
//   ... delete the account ...
//   co_await AccountDeletionHelper::ShowFailPopup(error);            // back to the game
//   co_await AccountDeletionHelper::ShowCompleteAndQuitPopup();      // then quit: the popup
//                                                                    // and the lock stay
//
// Every popup that is enabled sits on a stack of the current App, the most recent on
// top; ClosePopup cancels the top one. Main thread only.
#include <cstddef>

#include "engine/task/Task.h"
#include "src/foundation/core/ErrorReason.h"

namespace account {

class AccountDeletionPopupBase;
class ICancelablePopup;

class AccountDeletionHelper {
 public:
  // True once the player ticked both notices and typed the word; false when the player
  // closed the consent popup or the flow was cancelled.
  static engine::Task<bool> Show();
  // Completes when the player presses OK. The notice's text is fixed: `error` is not shown.
  static engine::Task<void> ShowFailPopup(SvcPlatform::Diagnostics::ErrorReason error);
  // Completes when the player presses OK; the notice stays and the screen stays locked.
  static engine::Task<void> ShowCompleteAndQuitPopup();
  // Cancels the top popup of the stack; nothing when there is none.
  static void ClosePopup();

  static void AddCancelablePopup(AccountDeletionPopupBase* popup);
  // Pops the top; logs an assertion first when `popup` is not the top.
  static void RemoveCancelablePopup(AccountDeletionPopupBase* popup);
  static std::size_t CancelablePopupCount();
  static ICancelablePopup* TopCancelablePopup();
};

}  // namespace account
