#include "src/account/popups/SessionExpiredQuitPopup.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "src/foundation/core/Debugger.h"

namespace account {

void SessionExpiredQuitPopup::Initialize(std::function<void()> onClickOk) {
  OnDidClickOk.Add(std::move(onClickOk));
  SvcPlatform::Diagnostics::Debugger::Assert(okBtn.get() != nullptr, "SessionExpiredQuitPopup.Initialize okBtn is null");
}

void SessionExpiredQuitPopup::Show() { gameObject()->SetActive(true); }

void SessionExpiredQuitPopup::OnEnable() {
  if (engine::ui::Button* button = okBtn.get()) button->onClick.Add([this] { ClickOk(); });
}

void SessionExpiredQuitPopup::OnDisable() {
  if (engine::ui::Button* button = okBtn.get()) button->onClick.Clear();
}

// The callbacks destroy this popup with its root: only what is on the stack is used after them.
void SessionExpiredQuitPopup::ClickOk() {
  const engine::UIEvent<> callbacks = OnDidClickOk;
  callbacks.Invoke();
  engine::Application::Quit();
}

}  // namespace account
