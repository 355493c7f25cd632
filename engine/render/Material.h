#pragma once
// A named look that renderers share: a tint, a main texture, and for text an outline and
// a bold face. Renderers hold a material by shared pointer, so a change to it shows on
// every renderer that holds it; the asset caches hand materials out by name.
//
// JSON form (one entry of a material list):
//   { "name": "en_outline", "color": "#ffffffff", "texture": "ui/panel",
//     "outline": { "width": 0.12, "color": "#5a2d0cff" }, "bold": true }
// Every field but "name" is optional; "texture" is "collection/sprite".
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::white();
  std::string textureCollection;  // main texture: a sprite of a collection, or none
  std::string texture;
  float outlineWidth = 0;  // text: outline thickness as a fraction of the line height; 0 none
  Color outlineColor = Color::black();
  bool bold = false;       // text: drawn with the bold face of its font

  bool hasOutline() const { return outlineWidth > 0 && outlineColor.a > 0; }

  // nullptr with `error` set when the entry is not an object with a text "name" or a
  // field has the wrong type.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& entry, std::string& error);
  // A material resource: the file "<name>.json" of the assets holding one entry of the
  // form above. nullptr, with an error naming it, when it is missing or does not read.
  static std::shared_ptr<Material> Load(const std::string& resourceName);
};

}  // namespace engine
