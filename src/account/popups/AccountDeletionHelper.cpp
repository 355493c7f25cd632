/*
 * Runs each account-deletion popup as a task: open a root behind the screen lock, hand it a
 * callback, and complete the task from that callback. When no root can be made, the task is
 * completed at once so that the caller does not hang. The cancel stack is shared state of the App:
 * popups push themselves when enabled and pop themselves when disabled, so they have to be
 * disabled in the reverse order of enabling.
 */
#include "src/account/popups/AccountDeletionHelper.h"

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/CompletionSource.h"
#include "src/account/popups/AccountDeletionPopupBase.h"
#include "src/account/popups/AccountDeletionRootPopup.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/ScreenLock.h"

namespace account {
namespace {

using SvcModule::Core::ScreenLock;
using SvcPlatform::Diagnostics::Debugger;

// A service of the App instead of a static, so the list belongs to one App. Entries are refs, and
// readers must allow for one that yields null.
struct CancelStack final : engine::AppService {
  explicit CancelStack(engine::App&) {}
  std::vector<engine::Ref<AccountDeletionPopupBase>> popups;
};

std::vector<engine::Ref<AccountDeletionPopupBase>>* Popups() {
  // With no current App there is no stack; callers get null and treat it as having no popups.
  engine::App* app = engine::App::TryCurrent();
  return app ? &app->Service<CancelStack>().popups : nullptr;
}

void DestroyNow(const engine::Ref<AccountDeletionRootPopup>& root) {
  // A root already being destroyed is left alone, so the destruction is not started a second time
  // from inside itself.
  if (AccountDeletionRootPopup* alive = root.get(); alive && !alive->isDestroying())
    engine::Object::DestroyImmediate(alive->gameObject());
}

// A new root behind the screen lock. A root that could not be made (asserted by
// Instantiate) leaves the screen unlocked: the caller must not wait behind the lock for a
// popup that never shows.
AccountDeletionRootPopup* OpenRoot() {
  AccountDeletionRootPopup* root = AccountDeletionRootPopup::Instantiate();
  ScreenLock::Lock();
  if (!root) ScreenLock::Unlock();
  return root;
}

}  // namespace

engine::Task<bool> AccountDeletionHelper::Show() {
  engine::CompletionSource<bool> done;
  AccountDeletionRootPopup* root = OpenRoot();
  if (!root) {
    done.TrySetResult(false);
    return done.task();
  }
  engine::Ref<AccountDeletionRootPopup> rootRef(root);
  root->Show([done, rootRef](bool agreed) {
    // This callback lives in the root it destroys: what it needs goes on the stack first.
    engine::CompletionSource<bool> source = done;
    const engine::Ref<AccountDeletionRootPopup> doomed = rootRef;
    // On agreement the root, consent and confirm popups are all still on the stack, and destroying
    // the root disables them together. Emptying the stack first makes each RemoveCancelablePopup
    // return early, whatever order they are disabled in.
    if (agreed)
      if (auto* popups = Popups()) popups->clear();
    DestroyNow(doomed);
    // The result is set last, so whoever awaits the task finds the popup gone and the lock
    // released.
    ScreenLock::Unlock();
    source.TrySetResult(agreed);
  });
  return done.task();
}

engine::Task<void> AccountDeletionHelper::ShowFailPopup(SvcPlatform::Diagnostics::ErrorReason error) {
  Debugger::Log("AccountDeletionHelper.ShowFailPopup reason: " + error.reason);
  engine::CompletionSource<void> done;
  AccountDeletionRootPopup* root = OpenRoot();
  if (!root) {
    done.TrySetResult();
    return done.task();
  }
  engine::Ref<AccountDeletionRootPopup> rootRef(root);
  root->ShowFailPopup([done, rootRef] {
    engine::CompletionSource<void> source = done;
    const engine::Ref<AccountDeletionRootPopup> doomed = rootRef;
    // The root has destroyed the notice before this callback runs, so the notice leaves the stack
    // first and the root second.
    DestroyNow(doomed);
    ScreenLock::Unlock();
    source.TrySetResult();
  });
  return done.task();
}

engine::Task<void> AccountDeletionHelper::ShowCompleteAndQuitPopup() {
  engine::CompletionSource<void> done;
  AccountDeletionRootPopup* root = OpenRoot();
  if (!root) {
    done.TrySetResult();
    return done.task();
  }
  // The notice and the lock stay: the caller quits the application next.
  root->ShowCompletePopup([done] {
    engine::CompletionSource<void> source = done;
    source.TrySetResult();
  });
  return done.task();
}

void AccountDeletionHelper::ClosePopup() {
  auto* popups = Popups();
  if (!popups || popups->empty()) return;
  // Cancel may destroy the popup and change the stack, so neither is used after it. With the
  // confirm popup on top, one call closes just that step; with the consent popup on top, the flow
  // ends with false.
  if (AccountDeletionPopupBase* top = popups->back().get()) top->Cancel();
}

void AccountDeletionHelper::AddCancelablePopup(AccountDeletionPopupBase* popup) {
  if (auto* popups = Popups(); popups && popup) popups->emplace_back(popup);
}

void AccountDeletionHelper::RemoveCancelablePopup(AccountDeletionPopupBase* popup) {
  auto* popups = Popups();
  Debugger::Assert(popups != nullptr, "AccountDeletionHelper.RemoveCancelablePopup | CancelablePopups is null");
  if (!popups || popups->empty()) return;
  AccountDeletionPopupBase* top = popups->back().get();
  if (top != popup)
    Debugger::Assert(false, std::string("AccountDeletionHelper.RemoveCancelablePopup | ") +
                                (popup ? popup->ClassName() : "null") + " is not " + (top ? top->ClassName() : "null") +
                                "!!");
  popups->pop_back();
}

std::size_t AccountDeletionHelper::CancelablePopupCount() {
  auto* popups = Popups();
  return popups ? popups->size() : 0;
}

ICancelablePopup* AccountDeletionHelper::TopCancelablePopup() {
  auto* popups = Popups();
  // Null stands for no App, an empty stack and a top entry whose popup is gone alike.
  return popups && !popups->empty() ? popups->back().get() : nullptr;
}

}  // namespace account
