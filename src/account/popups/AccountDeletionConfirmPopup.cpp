/*
 * Holds the agree button back until the typed text equals the word on the label. Initialize stores
 * the callbacks while the popup is hidden, and Show activates it, which runs OnEnable and wires
 * the field and the buttons. A change of the field is filtered first, then compared, and the
 * result sets the agree button. The wiring lasts from OnEnable to OnDisable; the stored callbacks
 * stay with the popup.
 */
#include "src/account/popups/AccountDeletionConfirmPopup.h"

#include "engine/core/Object.h"
#include "src/foundation/core/Debugger.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

std::string AccountDeletionConfirmPopup::LettersOnly(const std::string& text) {
  std::string letters;
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters.push_back(c);
  return letters;
}

void AccountDeletionConfirmPopup::Initialize(std::function<void()> onClickAgree, std::function<void()> onClickClose) {
  OnDidClickAgree.Add(std::move(onClickAgree));
  OnDidClickClose.Add(std::move(onClickClose));
  Debugger::Assert(inputField.get() != nullptr, "AccountDeletionConfirmPopup.Initialize inputField is null");
  Debugger::Assert(confirmAnswer.get() != nullptr, "AccountDeletionConfirmPopup.Initialize confirmAnswer is null");
  // Typing takes letters and digits only; the digits go at the next change.
  if (auto* field = inputField.get()) field->contentType = engine::ui::InputField::ContentType::Alphanumeric;
}

void AccountDeletionConfirmPopup::Show() { gameObject()->SetActive(true); }
void AccountDeletionConfirmPopup::Hide() { gameObject()->SetActive(false); }

bool AccountDeletionConfirmPopup::IsAnswered() const {
  // A missing field or label counts as unanswered. With the label DELETE, "DELETE" passes and
  // "delete" does not.
  return inputField && confirmAnswer && inputField->text() == confirmAnswer->text();
}

void AccountDeletionConfirmPopup::OnEnable() {
  AccountDeletionPopupBase::OnEnable();
  if (auto* button = agreeBtn.get()) button->SetInteractable(false);
  if (auto* field = inputField.get()) field->onValueChanged.Add([this](const std::string& text) { OnInputChanged(text); });
  if (auto* button = agreeBtn.get()) button->onClick.Add([this] { ClickAgree(); });
  if (auto* button = closeBtn.get()) button->onClick.Add([this] { ClickClose(); });
}

void AccountDeletionConfirmPopup::OnDisable() {
  // Without this clearing a second Show would add the handlers again, and one press would run
  // twice.
  if (auto* field = inputField.get()) field->onValueChanged.Clear();
  if (auto* button = agreeBtn.get()) button->onClick.Clear();
  if (auto* button = closeBtn.get()) button->onClick.Clear();
  AccountDeletionPopupBase::OnDisable();
}

void AccountDeletionConfirmPopup::OnInputChanged(const std::string& text) {
  auto* field = inputField.get();
  if (!field) return;
  // "DEL1" is written back as "DEL". The silent setter keeps this write from calling the handler
  // again, and the comparison below reads the filtered text, so typing "DELETE1" leaves "DELETE"
  // and passes.
  if (!text.empty()) field->SetTextWithoutNotify(LettersOnly(text));
  if (auto* button = agreeBtn.get()) button->SetInteractable(IsAnswered());
}

// The callbacks may destroy this popup: nothing of it is touched after them.
void AccountDeletionConfirmPopup::ClickAgree() {
  if (!IsAnswered()) return;
  // The list runs from the stack, since the member goes away with the popup.
  const engine::UIEvent<> callbacks = OnDidClickAgree;
  callbacks.Invoke();
}

void AccountDeletionConfirmPopup::ClickClose() {
  const engine::UIEvent<> callbacks = OnDidClickClose;
  callbacks.Invoke();
}

}  // namespace account
