#pragma once
// What the name-keyed caches hand out besides the engine's materials and font assets: a
// sprite of a drawn collection, an atlas (a whole collection searched on demand), and an
// interface style of the immediate-mode pass.
#include <string>

#include "engine/core/Math.h"

namespace scene {

// A sprite by collection and name; its own name is the sprite name.
struct SpriteRef {
  std::string collection;
  std::string name;
  bool operator==(const SpriteRef&) const = default;
  // "collection/name"; false when the text is not of that form.
  static bool Parse(const std::string& text, SpriteRef& out);
};

// A sprite collection standing as an atlas: every sprite in it can be taken by name.
struct SpriteAtlas {
  std::string collection;
  bool operator==(const SpriteAtlas&) const = default;
};

// The look of one kind of immediate-mode label.
struct GUIStyle {
  std::string name;
  std::string font = "Sans";
  int fontSize = 0;  // pixels; 0: the pass's default
  engine::Color textColor = engine::Color::white();
};

}  // namespace scene
