#pragma once
// A collection of drawn sprites: every name maps to a recipe that the back end
// rasterises. Collections are JSON files under sprites/ in the assets:
//
//   { "pixelsPerUnit": 128,
//     "colors":   { "b": "#2f7de1", ... },            // "@b" in a recipe names a colour
//     "sprites":  { "name": { recipe }, ... },
//     "families": [ { "names": "stone_{life}", "life": [0, 1, 2], "recipe": { ... } } ] }
//
// A family makes one sprite per combination of its array-valued variables (and per row
// of an optional "each" list of variable objects); "{var}" in any string of the recipe
// or the name is replaced by the variable's value (a string that is only "{var}" takes
// the value's type, so numbers stay numbers). A recipe has "size": [w, h] in pixels,
// optional "border": [left, bottom, right, top] pixels for sliced drawing, "layers" for
// the rasteriser, and optionally "base": the name of another sprite of the collection
// whose recipe it starts from, its own layers drawn on top.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

struct SpriteDef {
  std::string name;
  int width = 1, height = 1;   // pixels
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, pixels
  nlohmann::json recipe;       // with every "{var}" already substituted
};

class SpriteCollection {
 public:
  // nullopt and an error line (naming `name`) on malformed JSON; a bad sprite entry is
  // logged and skipped, the rest of the collection still loads.
  static std::optional<SpriteCollection> Parse(const std::string& name, const std::string& jsonText);

  const std::string& name() const { return name_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteDef* Find(const std::string& sprite) const;
  const std::map<std::string, SpriteDef>& sprites() const { return sprites_; }
  // A colour of the collection's palette (without the '@'); false when unknown.
  bool NamedColor(const std::string& key, Color& out) const;
  // "#rrggbb[aa]" or "@name"; false when neither parses.
  bool ResolveColor(const std::string& text, Color& out) const;

 private:
  bool AddSprite(const std::string& name, const nlohmann::json& recipe);

  std::string name_;
  float pixelsPerUnit_ = 100;
  std::map<std::string, Color> colors_;
  std::map<std::string, SpriteDef> sprites_;
};

}  // namespace engine
