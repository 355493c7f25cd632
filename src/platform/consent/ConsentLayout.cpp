#include "src/platform/consent/ConsentLayout.h"

#include "engine/core/App.h"
#include "src/platform/consent/TLConsentFontLoader.h"
#include "src/platform/consent/TextLinker.h"

namespace platform {
namespace {

using engine::Object;
using engine::Vec2;
using engine::ui::RectTransform;

// The looks are shared by every label of an App, as template materials are.
struct Looks final : engine::AppService {
  explicit Looks(engine::App&) {
    regular->name = "NotoSans-Regular SDF Material";
    bold->name = "NotoSans-Bold SDF Material";
    outline = TLConsentFontLoader::LoadMaterial("FontAssets/NotoSans-Bold SDF Outline");
    if (!outline) {
      outline = std::make_shared<engine::Material>();
      outline->name = "NotoSans-Bold SDF Outline";
    }
  }
  std::shared_ptr<engine::Material> regular = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> bold = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> outline;
};

}  // namespace

engine::Color ConsentLayout::Ink() { return {0.17f, 0.15f, 0.25f, 1}; }
engine::Color ConsentLayout::LinkBlue() { return {0.16f, 0.36f, 0.86f, 1}; }

RectTransform* ConsentLayout::Rect(const std::string& name, Object* parent, Vec2 size, Vec2 at) {
  auto* r = Object::Create(name, parent)->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return r;
}

RectTransform* ConsentLayout::Fill(const std::string& name, Object* parent) {
  auto* r = Object::Create(name, parent)->AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  return r;
}

engine::ui::Image* ConsentLayout::Dim(Object* parent) {
  auto* dim = Fill("Dim", parent)->gameObject()->AddComponent<engine::ui::Image>();
  dim->SetColor({0.05f, 0.04f, 0.1f, 0.72f});
  return dim;
}

engine::ui::Image* ConsentLayout::Panel(Object* parent, Vec2 size, Vec2 at) {
  auto* panel = Sprite("Panel", parent, "consent_panel", size, at);
  panel->type = engine::ui::Image::Type::Sliced;
  return panel;
}

engine::ui::Image* ConsentLayout::Sprite(const std::string& name, Object* parent, const std::string& sprite, Vec2 size,
                                         Vec2 at) {
  auto* image = Rect(name, parent, size, at)->gameObject()->AddComponent<engine::ui::Image>();
  image->SetSprite(kSprites, sprite);
  return image;
}

engine::ui::Text* ConsentLayout::Label(const std::string& name, Object* parent, const std::string& text, float fontSize,
                                       Look look, Vec2 size, Vec2 at, engine::TextAnchor alignment) {
  auto* label = Rect(name, parent, size, at)->gameObject()->AddComponent<engine::ui::Text>();
  Looks& looks = engine::App::Current().Service<Looks>();
  label->material = look == Look::Bold ? looks.bold : look == Look::Outline ? looks.outline : looks.regular;
  label->font = look == Look::Regular ? "Sans" : "Sans Bold";
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->lineSpacing = 1.15f;
  label->SetColor(look == Look::Outline ? engine::Color::white() : Ink());
  label->SetText(text);
  return label;
}

engine::ui::Text* ConsentLayout::LinkLabel(const std::string& name, Object* parent, const std::string& text,
                                           float fontSize, Vec2 size, Vec2 at, engine::TextAnchor alignment) {
  auto* label = Label(name, parent, text, fontSize, Look::Bold, size, at, alignment);
  label->SetColor(LinkBlue());
  label->gameObject()->AddComponent<TextLinker>();
  return label;
}

engine::ui::Toggle* ConsentLayout::ToggleRow(const std::string& name, Object* parent, const std::string& labelName,
                                             const std::string& labelText, float fontSize, Vec2 size, Vec2 at) {
  RectTransform* row = Rect(name, parent, size, at);
  // A clear graphic over the whole row, so that a tap on its empty parts switches it too.
  auto* hit = row->gameObject()->AddComponent<engine::ui::Image>();
  hit->SetColor({1, 1, 1, 0});
  const float box = 44;
  auto* back = Sprite("Box", row->gameObject(), "consent_box", {box, box}, {-size.x / 2 + box / 2 + 4, 0});
  auto* check = Sprite("Check", back->gameObject(), "consent_check", {box, box}, {0, 0});
  Label(labelName, row->gameObject(), labelText, fontSize, Look::Regular, {size.x - box - 24, size.y},
        {(box + 24) / 2, 0}, engine::TextAnchor::MiddleLeft);
  auto* toggle = row->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->targetGraphic = back;
  toggle->graphic = check;
  toggle->toggleTransition = engine::ui::Toggle::ToggleTransition::None;
  toggle->SetIsOnWithoutNotify(false);
  // The toggle showed its state when it was added, before it had a check mark to show it with.
  check->CrossFadeAlpha(0, 0, true);
  return toggle;
}

engine::ui::Text* ConsentLayout::ToggleLabel(engine::ui::Toggle* toggle) {
  if (!toggle) return nullptr;
  for (engine::Transform* child : toggle->transform().children())
    if (auto* text = child->gameObject()->GetComponent<engine::ui::Text>()) return text;
  return nullptr;
}

engine::ui::Button* ConsentLayout::WideButton(const std::string& name, Object* parent, const std::string& labelName,
                                              const std::string& labelText, Vec2 size, Vec2 at, bool on) {
  auto* image = Sprite(name, parent, on ? kButtonOn : kButtonOff, size, at);
  image->type = engine::ui::Image::Type::Sliced;
  auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
  // The sprite shows whether it can be pressed; the tint only shows the press.
  button->colors.disabledColor = engine::Color::white();
  auto* label = Label(labelName, image->gameObject(), labelText, size.y * 0.42f, Look::Outline, size - Vec2{24, 8}, {0, 2},
                      engine::TextAnchor::MiddleCenter);
  label->raycastTarget = false;
  return button;
}

}  // namespace platform
