/*
 * Lets the player go on once both notices are ticked. Initialize puts the hidden popup into its
 * unticked state, and Show activates it, which runs OnEnable and wires the toggles and buttons. A
 * toggle change goes through BothTicked to SetAgreeLook, which sets the picture and the pressable
 * state together. ClickAgree asks BothTicked again instead of relying on the button's state.
 */
#include "src/account/popups/AccountDeletionConsentPopup.h"

#include "engine/core/Object.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

void AccountDeletionConsentPopup::Initialize(std::function<void()> onClickAgree, std::function<void()> onClickClose) {
  OnDidClickAgree.Add(std::move(onClickAgree));
  OnDidClickClose.Add(std::move(onClickClose));
  Debugger::Assert(dataNoticeToggle.get() != nullptr, "AccountDeletionConsentPopup.Initialize dataNoticeToggle is null");
  Debugger::Assert(subscribeNoticeToggle.get() != nullptr,
                   "AccountDeletionConsentPopup.Initialize subscribeNoticeToggle is null");
  Debugger::Assert(agreeBtnImage.get() != nullptr, "AccountDeletionConsentPopup.Initialize agreeBtnImage is null");
  Debugger::Assert(!btnSprites.empty(), "AccountDeletionConsentPopup.Initialize btnSprites is empty");
  // The toggles get their handlers in OnEnable, so unticking them here does not reach
  // OnToggleChanged; the agree look has to be set by hand below.
  if (auto* toggle = dataNoticeToggle.get()) toggle->SetIsOn(false);
  if (auto* toggle = subscribeNoticeToggle.get()) toggle->SetIsOn(false);
  SetAgreeLook(false);
}

void AccountDeletionConsentPopup::Show() { gameObject()->SetActive(true); }
void AccountDeletionConsentPopup::Hide() { gameObject()->SetActive(false); }

bool AccountDeletionConsentPopup::BothTicked() const {
  // A missing toggle counts as unticked, so agree stays shut.
  return dataNoticeToggle && subscribeNoticeToggle && dataNoticeToggle->isOn() && subscribeNoticeToggle->isOn();
}

void AccountDeletionConsentPopup::SetAgreeLook(bool enabled) {
  // With two sprites, enabled picks index 1 and disabled index 0. With a single sprite both states
  // use index 0, and with none the picture is left alone; the button's state is set in each case.
  if (auto* image = agreeBtnImage.get(); image && !btnSprites.empty())
    image->SetSprite(btnSprites[enabled && btnSprites.size() > 1 ? 1 : 0]);
  if (auto* button = agreeBtn.get()) button->SetInteractable(enabled);
}

void AccountDeletionConsentPopup::OnEnable() {
  AccountDeletionPopupBase::OnEnable();
  for (auto* toggle : {dataNoticeToggle.get(), subscribeNoticeToggle.get()})
    if (toggle) toggle->onValueChanged.Add([this](bool) { OnToggleChanged(); });
  if (auto* button = agreeBtn.get()) button->onClick.Add([this] { ClickAgree(); });
  if (auto* button = closeBtn.get()) button->onClick.Add([this] { ClickClose(); });
}

void AccountDeletionConsentPopup::OnDisable() {
  // Undoes what OnEnable added, so that hiding and showing again leaves one handler per control.
  for (auto* toggle : {dataNoticeToggle.get(), subscribeNoticeToggle.get()})
    if (toggle) toggle->onValueChanged.Clear();
  if (auto* button = agreeBtn.get()) button->onClick.Clear();
  if (auto* button = closeBtn.get()) button->onClick.Clear();
  AccountDeletionPopupBase::OnDisable();
}

void AccountDeletionConsentPopup::OnToggleChanged() { SetAgreeLook(BothTicked()); }

// The callbacks may destroy this popup: nothing of it is touched after them.
void AccountDeletionConsentPopup::ClickAgree() {
  if (!BothTicked()) return;
  const engine::UIEvent<> callbacks = OnDidClickAgree;
  callbacks.Invoke();
}

void AccountDeletionConsentPopup::ClickClose() {
  const engine::UIEvent<> callbacks = OnDidClickClose;
  callbacks.Invoke();
}

}  // namespace account
