#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
  RefreshCaption();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  if (options_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  if (index == value_) {
    RefreshCaption();
    return;
  }
  value_ = index;
  RefreshCaption();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshCaption() {
  if (Text* t = captionText.get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : "");
}

bool Dropdown::isExpanded() const {
  Object* list = listTemplate.get();
  return list && list->activeSelf();
}

void Dropdown::Show() {
  Object* list = listTemplate.get();
  if (!list || isExpanded() || !IsInteractable()) return;
  for (Transform* child : std::vector<Transform*>(list->transform().children())) Object::Destroy(child->gameObject());
  RectTransform* area = RectTransform::Ensure(list);
  area->SetSizeWithCurrentAnchors(Axis::Vertical, optionHeight * static_cast<float>(options_.size()));
  Ref<Dropdown> self(this);
  for (size_t i = 0; i < options_.size(); ++i) {
    Object* o = Object::Create("Item " + std::to_string(i) + ": " + options_[i], list);
    auto* r = o->AddComponent<RectTransform>();
    r->SetAnchors({0, 1}, {1, 1});
    r->SetPivot({0.5f, 1});
    r->SetSizeDelta({0, optionHeight});
    r->SetAnchoredPosition({0, -optionHeight * static_cast<float>(i)});
    auto* face = o->AddComponent<Image>();
    face->SetColor(static_cast<int>(i) == value_ ? Color{0.32f, 0.62f, 0.42f, 1} : Color{0.2f, 0.24f, 0.33f, 1});
    Object* labelObject = Object::Create("Label", o);
    RectTransform* labelRect = labelObject->AddComponent<RectTransform>();
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({-12, 0});
    auto* label = labelObject->AddComponent<Text>();
    label->alignment = TextAnchor::MiddleLeft;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    label->SetText(options_[i]);
    const int index = static_cast<int>(i);
    o->AddComponent<Button>()->onClick.Add([self, index] {
      if (Dropdown* d = self.get()) {
        d->SetValue(index);
        d->Hide();
      }
    });
  }
  list->SetActive(true);
  shownFrame_ = Time::frameCount();
}

void Dropdown::Hide() {
  if (Object* list = listTemplate.get()) list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (isExpanded()) Hide();
  else Show();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Update() {
  // A press outside the open list closes it; a press on an option is the option's click.
  if (!isExpanded() || !Input::GetMouseButtonDown(0) || Time::frameCount() == shownFrame_) return;
  Object* list = listTemplate.get();
  RectTransform* area = RectTransform::Of(list);
  const Vec3 p = Input::mousePosition();
  if (!isPointerInside() && !RectTransformUtility::RectangleContainsScreenPoint(area, {p.x, p.y}, nullptr)) Hide();
}

}  // namespace engine::ui
