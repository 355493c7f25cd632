#pragma once
// The pieces the consent templates are built from: rectangles, panels, labels with the
// consent fonts' looks, toggle rows, buttons and link rows. Positions and sizes are in
// canvas units, from the parent's centre.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace platform {

class TextLinker;

class ConsentLayout {
 public:
  static constexpr const char* kSprites = "consent";
  static constexpr const char* kButtonOff = "consent_button_off";
  static constexpr const char* kButtonOn = "consent_button_on";

  // The label looks: the material's name tells the localizer which face to use.
  enum class Look { Regular, Bold, Outline };

  static engine::Color Ink();
  static engine::Color LinkBlue();

  static engine::ui::RectTransform* Rect(const std::string& name, engine::Object* parent, engine::Vec2 size,
                                         engine::Vec2 at = {0, 0});
  // Fills its parent.
  static engine::ui::RectTransform* Fill(const std::string& name, engine::Object* parent);
  // A dark veil over the whole screen that takes every tap meant for what is under it.
  static engine::ui::Image* Dim(engine::Object* parent);
  static engine::ui::Image* Panel(engine::Object* parent, engine::Vec2 size, engine::Vec2 at = {0, 0});
  static engine::ui::Image* Sprite(const std::string& name, engine::Object* parent, const std::string& sprite,
                                   engine::Vec2 size, engine::Vec2 at);
  static engine::ui::Text* Label(const std::string& name, engine::Object* parent, const std::string& text, float fontSize,
                                 Look look, engine::Vec2 size, engine::Vec2 at,
                                 engine::TextAnchor alignment = engine::TextAnchor::UpperLeft);
  // A label whose link tags open their pages when tapped.
  static engine::ui::Text* LinkLabel(const std::string& name, engine::Object* parent, const std::string& text,
                                     float fontSize, engine::Vec2 size, engine::Vec2 at,
                                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A check box with its label beside it; a tap anywhere on the row switches it.
  static engine::ui::Toggle* ToggleRow(const std::string& name, engine::Object* parent, const std::string& labelName,
                                       const std::string& labelText, float fontSize, engine::Vec2 size, engine::Vec2 at);
  static engine::ui::Text* ToggleLabel(engine::ui::Toggle* toggle);
  // A wide button drawn by its sprite (off until enabled) with an outlined label.
  static engine::ui::Button* WideButton(const std::string& name, engine::Object* parent, const std::string& labelName,
                                        const std::string& labelText, engine::Vec2 size, engine::Vec2 at, bool on);
};

}  // namespace platform
