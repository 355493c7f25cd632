/*
 * Passes an OK press on to the callbacks given to Initialize; the button is wired from OnEnable to
 * OnDisable.
 */
#include "src/account/popups/AccountDeletionOkPopup.h"

#include <string>

#include "engine/core/Object.h"
#include "src/foundation/core/Debugger.h"

namespace account {

void AccountDeletionOkPopup::Initialize(std::function<void()> onClickOk) {
  OnDidClickOk.Add(std::move(onClickOk));
  // ClassName is virtual, so the log names the concrete notice.
  SvcPlatform::Diagnostics::Debugger::Assert(okBtn.get() != nullptr,
                                             std::string(ClassName()) + ".Initialize okBtn is null");
}

void AccountDeletionOkPopup::Show() { gameObject()->SetActive(true); }

void AccountDeletionOkPopup::OnEnable() {
  AccountDeletionPopupBase::OnEnable();
  if (engine::ui::Button* button = okBtn.get()) button->onClick.Add([this] { ClickOk(); });
}

void AccountDeletionOkPopup::OnDisable() {
  // Cleared on each disable, or showing the notice again would make one press run the callbacks
  // twice.
  if (engine::ui::Button* button = okBtn.get()) button->onClick.Clear();
  AccountDeletionPopupBase::OnDisable();
}

// The callbacks may destroy this popup: nothing of it is touched after them.
void AccountDeletionOkPopup::ClickOk() {
  // Copied to the stack, because the member dies with the popup.
  const engine::UIEvent<> callbacks = OnDidClickOk;
  callbacks.Invoke();
}

}  // namespace account
