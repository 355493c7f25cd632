#include "src/platform/cheatpad/CheatPadElement.h"

#include <cmath>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/platform/cheatpad/CheatManager.h"

namespace platform {

using engine::Prefs;

// ---- text field ----
std::string CheatPadInputField::Text() const { return inputField ? inputField->text() : std::string(); }
void CheatPadInputField::SetText(const std::string& text) {
  if (inputField) inputField->SetText(text);
}
bool CheatPadInputField::Interactable() const { return inputField && inputField->interactable(); }
void CheatPadInputField::SetInteractable(bool on) {
  if (inputField) inputField->SetInteractable(on);
}
void CheatPadInputField::Load() {
  if (!key.empty() && Prefs::HasKey(key)) SetText(Prefs::GetString(key));
}
void CheatPadInputField::Save() {
  if (!key.empty()) Prefs::SetString(key, Text());
}

// ---- toggle ----
bool CheatPadToggle::IsOn() const { return toggle && toggle->isOn(); }
void CheatPadToggle::SetIsOn(bool on) {
  if (toggle) toggle->SetIsOn(on);
}
bool CheatPadToggle::Interactable() const { return toggle && toggle->interactable(); }
void CheatPadToggle::SetInteractable(bool on) {
  if (toggle) toggle->SetInteractable(on);
}
void CheatPadToggle::Load() {
  if (!key.empty() && Prefs::HasKey(key)) SetIsOn(Prefs::GetInt(key) != 0);
}
void CheatPadToggle::Save() {
  if (!key.empty()) Prefs::SetInt(key, IsOn() ? 1 : 0);
}

// ---- slider ----
float CheatPadSliderField::Value() const { return slider ? slider->value() : 0.0f; }
void CheatPadSliderField::SetValue(float value) {
  if (slider) slider->SetValue(value);
}
bool CheatPadSliderField::Interactable() const { return slider && slider->interactable(); }
void CheatPadSliderField::SetInteractable(bool on) {
  if (slider) slider->SetInteractable(on);
}
void CheatPadSliderField::Load() {
  if (!key.empty() && Prefs::HasKey(key) && slider) slider->SetValueWithoutNotify(Prefs::GetFloat(key));
}
void CheatPadSliderField::Save() {
  if (!key.empty()) Prefs::SetFloat(key, Value());
}

void CheatPadSliderField::Start() {
  Load();
  if (engine::ui::Slider* s = slider.get()) {
    s->SetWholeNumbers(isInteger);
    if (!listener_) listener_ = s->onValueChanged.Add([this](float v) { OnChangeSlider(v); });
  }
  RedrawText(Value());
}

void CheatPadSliderField::OnDestroy() {
  if (engine::ui::Slider* s = slider.get(); s && listener_) s->onValueChanged.Remove(listener_);
  listener_ = 0;
}

void CheatPadSliderField::RedrawText(float value) {
  engine::ui::Text* text = sliderText.get();
  if (!text) return;
  char buf[48];
  if (isInteger) std::snprintf(buf, sizeof buf, "x%d", static_cast<int>(value));
  else std::snprintf(buf, sizeof buf, "x%.1f", static_cast<double>(value));
  text->SetText(buf);
}

void CheatPadSliderField::OnChangeSlider(float value) {
  // nearbyint rounds halves to even in the default rounding mode.
  const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
  if (slider) slider->SetValueWithoutNotify(rounded);
  RedrawText(Value());
}

// ---- button ----
bool CheatPadButton::Interactable() const { return button && button->interactable(); }
void CheatPadButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
}

void CheatPadButton::Initialize(const CheatInfo& info) {
  gameObject()->transform().SetLocalScale({1, 1, 1});
  if (buttonName) buttonName->SetText(info.attribute.ButtonName);
  if (engine::ui::Button* b = button.get()) {
    b->onClick.Clear();
    std::function<void()> run = info.method;
    b->onClick.Add([run] {
      if (run) run();
    });
  }
}

void CheatPadButton::OnDisable() {
  if (engine::ui::Button* b = button.get()) b->onClick.Clear();
}

}  // namespace platform
