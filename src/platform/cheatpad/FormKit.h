#pragma once
// Builders of plain interface pieces for the developer tools' windows: rectangles,
// panels, labels, buttons, toggles, sliders and text fields, drawn as flat colours with
// readable labels so they need no pictures.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace platform::formkit {

inline constexpr engine::Color kPanel{0.13f, 0.15f, 0.2f, 0.96f};
inline constexpr engine::Color kFace{0.27f, 0.33f, 0.45f, 1};
inline constexpr engine::Color kOn{0.32f, 0.62f, 0.42f, 1};
inline constexpr engine::Color kInk{0.96f, 0.96f, 0.96f, 1};

// A rectangle spanning `anchorMin` to `anchorMax` of its parent, with the edges moved
// by `offsetMin` and `offsetMax`.
engine::ui::RectTransform* Stretch(const std::string& name, engine::Object* parent, engine::Vec2 anchorMin,
                                   engine::Vec2 anchorMax, engine::Vec2 offsetMin = {0, 0},
                                   engine::Vec2 offsetMax = {0, 0});
// A rectangle of `size` at `position` from its parent's centre.
engine::ui::RectTransform* Box(const std::string& name, engine::Object* parent, engine::Vec2 size,
                               engine::Vec2 position = {0, 0});
// A pooled part taken under an interface parent keeps its place in the world; this puts
// it in its parent's plane, unscaled, as if it had been made there.
void Adopt(engine::Object* part);
// A flat rectangle of colour on `rect`.
void Fill(engine::ui::RectTransform* rect, engine::Color colour, bool raycast = true);
// A label filling `parent`, centred unless told.
engine::ui::Text* Label(engine::Object* parent, const std::string& text, float fontSize, bool centred = true);
engine::ui::Button* MakeButton(engine::ui::RectTransform* rect, const std::string& label, float fontSize);
// A toggle with its label on its face; the face's check colour shows while it is on.
engine::ui::Toggle* MakeToggle(engine::ui::RectTransform* rect, const std::string& label, float fontSize);
// A slider across `rect`: its track, fill and handle.
engine::ui::Slider* MakeSlider(engine::ui::RectTransform* rect, float minValue, float maxValue);
// A drop-down over `options`: its caption on the face and a hidden list that opens
// below it, or above it with `upward`.
engine::ui::Dropdown* MakeDropdown(engine::ui::RectTransform* rect, std::vector<std::string> options, float fontSize,
                                   bool upward = false);
engine::ui::InputField* MakeInputField(engine::ui::RectTransform* rect, const std::string& placeholder,
                                       float fontSize);

}  // namespace platform::formkit
