#pragma once
// The game's language-specific pictures: a sprite named after its English picture shows
// the one for the stored language instead.
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace scene {

class LocaleManager {
 public:
  // By the stored "SET_LANGUAGE" (default "EN"): "EN" shows `name`, "JP" `name` + "_jp",
  // "KR" `name` + "_kr"; any other language leaves the sprite as it is.
  static void SetLocaleSprite(engine::SpriteRenderer* sprite, const std::string& name);
};

}  // namespace scene
