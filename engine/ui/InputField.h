#pragma once
// A one-line text field. A click focuses it: the keyboard's text input runs and what is
// typed goes into the field ("\b" deletes the last character, Return ends the edit).
// A press anywhere else, disabling it or making it non-interactable ends the edit too.
// Its text component shows the text, or the placeholder while the text is empty.
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  // What typing may put in: anything, or only the letters and digits of ASCII (every
  // other character typed is dropped). Text set in code is taken as it is.
  enum class ContentType { Standard, Alphanumeric };

  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // in characters; 0 for none
  ContentType contentType = ContentType::Standard;
  // Focusing selects the whole text: what is typed first replaces it.
  bool onFocusSelectAll = true;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);  // announces a change
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(const std::string& text, bool notify);
  void Redraw();
  void Type(const std::string& typed);
  bool Accepts(char c) const;
  bool focused_ = false;
  bool allSelected_ = false;
  int focusFrame_ = -1;
  std::string text_;
};

}  // namespace engine::ui
