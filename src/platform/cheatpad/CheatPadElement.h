#pragma once
// The cheat pad's form elements. Each keeps its value in the stored settings under `key`
// (an empty key keeps nothing): it loads the stored value when it starts, and stores the
// current one only when its tab calls Save; the caller writes the settings out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace platform {

struct CheatInfo;

class CheatPadElement : public engine::Component {
 public:
  std::string key;
  const std::string& Key() const { return key; }

  virtual bool Interactable() const { return false; }
  virtual void SetInteractable(bool) {}
  virtual void Load() {}
  virtual void Save() {}

  void Start() override { Load(); }
};

class CheatPadInputField : public CheatPadElement {
 public:
  engine::Ref<engine::ui::InputField> inputField;
  std::string Text() const;
  void SetText(const std::string& text);
  bool Interactable() const override;
  void SetInteractable(bool on) override;
  void Load() override;
  void Save() override;
};

class CheatPadToggle : public CheatPadElement {
 public:
  engine::Ref<engine::ui::Toggle> toggle;
  bool IsOn() const;
  void SetIsOn(bool on);
  bool Interactable() const override;
  void SetInteractable(bool on) override;
  void Load() override;
  void Save() override;
};

// A slider with a label "x<value>": one decimal, or a whole number with isInteger.
class CheatPadSliderField : public CheatPadElement {
 public:
  engine::Ref<engine::ui::Text> sliderText;  // optional
  engine::Ref<engine::ui::Slider> slider;
  bool isInteger = false;

  float Value() const;
  void SetValue(float value);
  bool Interactable() const override;
  void SetInteractable(bool on) override;
  void Load() override;
  void Save() override;
  void Start() override;
  void OnDestroy() override;

  void RedrawText(float value);
  // The slider's change: the value rounded to one decimal (halves to even) goes back.
  void OnChangeSlider(float value);

 private:
  int listener_ = 0;
};

class CheatPadLabel : public CheatPadElement {};

class CheatPadButton : public CheatPadElement {
 public:
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> buttonName;
  bool Interactable() const override;
  void SetInteractable(bool on) override;
  // Label and click from a cheat operation.
  void Initialize(const CheatInfo& info);
  // A button back in the pool forgets what it ran.
  void OnDisable() override;
};

}  // namespace platform
