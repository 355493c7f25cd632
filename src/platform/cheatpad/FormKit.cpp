#include "src/platform/cheatpad/FormKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace platform::formkit {

using engine::Object;
using engine::ui::RectTransform;

RectTransform* Stretch(const std::string& name, Object* parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                       engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
  auto* r = Object::Create(name, parent)->AddComponent<RectTransform>();
  r->SetAnchors(anchorMin, anchorMax);
  r->SetOffsetMin(offsetMin);
  r->SetOffsetMax(offsetMax);
  return r;
}

RectTransform* Box(const std::string& name, Object* parent, engine::Vec2 size, engine::Vec2 position) {
  auto* r = Object::Create(name, parent)->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(position);
  return r;
}

void Adopt(Object* part) {
  if (!part) return;
  engine::Transform& t = part->transform();
  engine::Vec3 p = t.localPosition();
  p.z = 0;
  t.SetLocalPosition(p);
  t.SetLocalScale({1, 1, 1});
}

void Fill(RectTransform* rect, engine::Color colour, bool raycast) {
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(colour);
  image->raycastTarget = raycast;
}

engine::ui::Text* Label(Object* parent, const std::string& text, float fontSize, bool centred) {
  RectTransform* r = Stretch("Label", parent, {0, 0}, {1, 1}, {6, 0}, {-6, 0});
  auto* label = r->gameObject()->AddComponent<engine::ui::Text>();
  label->fontSize = fontSize;
  label->alignment = centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  label->raycastTarget = false;
  label->SetText(text);
  return label;
}

engine::ui::Button* MakeButton(RectTransform* rect, const std::string& label, float fontSize) {
  Fill(rect, kFace);
  auto* button = rect->gameObject()->AddComponent<engine::ui::Button>();
  Label(rect->gameObject(), label, fontSize);
  return button;
}

engine::ui::Toggle* MakeToggle(RectTransform* rect, const std::string& label, float fontSize) {
  Fill(rect, kFace);
  RectTransform* check = Stretch("Checkmark", rect->gameObject(), {0, 0}, {1, 1});
  Fill(check, kOn, false);
  auto* toggle = rect->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = check->gameObject()->GetComponent<engine::ui::Image>();
  toggle->toggleTransition = engine::ui::Toggle::ToggleTransition::None;
  Label(rect->gameObject(), label, fontSize);
  return toggle;
}

engine::ui::Dropdown* MakeDropdown(RectTransform* rect, std::vector<std::string> options, float fontSize,
                                   bool upward) {
  Fill(rect, kFace);
  auto* dropdown = rect->gameObject()->AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = Label(rect->gameObject(), "", fontSize);
  dropdown->fontSize = fontSize;
  dropdown->optionHeight = rect->sizeDelta().y;
  RectTransform* list = Stretch("List", rect->gameObject(), {0, upward ? 1.0f : 0.0f}, {1, upward ? 1.0f : 0.0f});
  list->SetPivot({0.5f, upward ? 0.0f : 1.0f});
  list->SetAnchoredPosition({0, 0});
  Fill(list, kPanel);
  list->gameObject()->SetActive(false);
  dropdown->listTemplate = list->gameObject();
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

engine::ui::Slider* MakeSlider(RectTransform* rect, float minValue, float maxValue) {
  Fill(rect, kFace);
  RectTransform* area = Stretch("Fill Area", rect->gameObject(), {0, 0}, {1, 1});
  RectTransform* fill = Stretch("Fill", area->gameObject(), {0, 0}, {0, 1});
  Fill(fill, kOn, false);
  RectTransform* handle = Stretch("Handle", area->gameObject(), {0, 0}, {0, 1}, {-8, -4}, {8, 4});
  Fill(handle, kInk, false);
  auto* slider = rect->gameObject()->AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  slider->SetValueWithoutNotify(minValue);
  return slider;
}

engine::ui::InputField* MakeInputField(RectTransform* rect, const std::string& placeholder, float fontSize) {
  Fill(rect, {0.08f, 0.09f, 0.12f, 1});
  auto* field = rect->gameObject()->AddComponent<engine::ui::InputField>();
  field->textComponent = Label(rect->gameObject(), "", fontSize, false);
  engine::ui::Text* hint = Label(rect->gameObject(), placeholder, fontSize, false);
  hint->SetColor({0.6f, 0.6f, 0.65f, 1});
  field->placeholder = hint;
  field->selectOnDown = true;
  return field;
}

}  // namespace platform::formkit
