#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
InputService* Keyboard() {
  App* app = App::TryCurrent();
  return app ? &app->Service<InputService>() : nullptr;
}

// Characters of UTF-8 text; a stray continuation byte counts as one.
size_t CharacterCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void PopCharacter(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}
}  // namespace

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(const std::string& text, bool notify) {
  std::string next = text;
  if (characterLimit > 0)
    while (CharacterCount(next) > static_cast<size_t>(characterLimit)) PopCharacter(next);
  if (next == text_) {
    Redraw();
    return;
  }
  text_ = std::move(next);
  Redraw();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Redraw() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Text* p = placeholder.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
  allSelected_ = onFocusSelectAll;
  focusFrame_ = Time::frameCount();
  if (InputService* k = Keyboard()) k->SetTextInputActive(true);
  Redraw();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (InputService* k = Keyboard()) k->SetTextInputActive(false);
  Redraw();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Type(const std::string& typed) {
  std::string next = allSelected_ ? std::string() : text_;
  allSelected_ = false;
  for (char c : typed) {
    if (c == '\b') PopCharacter(next);
    else if (c == '\n' || c == '\r') {
      SetText(next);
      DeactivateInputField();
      return;
    } else if (Accepts(c)) next.push_back(c);
  }
  SetText(next);
}

bool InputField::Accepts(char c) const {
  const unsigned char u = static_cast<unsigned char>(c);
  if (contentType == ContentType::Alphanumeric)
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
  return u >= 0x20;
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  if (const std::string typed = Input::inputString(); !typed.empty()) Type(typed);
  // A press elsewhere ends the edit; the click that focused the field does not.
  if (focused_ && Input::GetMouseButtonDown(0) && Time::frameCount() != focusFrame_ && !isPointerInside())
    DeactivateInputField();
}

}  // namespace engine::ui
