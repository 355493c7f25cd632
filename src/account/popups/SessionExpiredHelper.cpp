#include "src/account/popups/SessionExpiredHelper.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/CompletionSource.h"
#include "src/account/popups/SessionExpiredRootPopup.h"
#include "src/scene/ScreenLock.h"

namespace account {

using SvcModule::Core::ScreenLock;

engine::Task<void> SessionExpiredHelper::Show() {
  engine::CompletionSource<void> done;
  SessionExpiredRootPopup* root = SessionExpiredRootPopup::Instantiate();
  if (root) engine::Object::DontDestroyOnLoad(root->gameObject());
  ScreenLock::Lock();
  if (!root) {
    // Asserted by Instantiate; a notice that never shows must not leave the screen locked
    // and the caller waiting.
    ScreenLock::Unlock();
    done.TrySetResult();
    return done.task();
  }
  engine::Ref<SessionExpiredRootPopup> rootRef(root);
  root->Show([done, rootRef] {
    // This callback lives in the root it destroys: what it needs goes on the stack first.
    engine::CompletionSource<void> source = done;
    const engine::Ref<SessionExpiredRootPopup> doomed = rootRef;
    if (SessionExpiredRootPopup* alive = doomed.get(); alive && !alive->isDestroying())
      engine::Object::DestroyImmediate(alive->gameObject());
    ScreenLock::Unlock();
    source.TrySetResult();
  });
  return done.task();
}

}  // namespace account
