#pragma once
// The older, self-contained sprite cache: one component for the whole run with its own
// sprite and atlas lists and no settings asset. It keeps no record of which atlas gave
// a sprite, so nothing is ever given up again.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/core/SingletonBehaviour.h"
#include "src/scene/caches/CacheObjects.h"

namespace Utility {

class SpriteCacheManager : public foundation::SingletonBehaviour<SpriteCacheManager> {
 public:
  std::vector<scene::SpriteAtlas> atlases;
  std::vector<scene::SpriteRef> sprites;

  // Keeps the object across scene loads and caches `sprites` by name.
  void Init() override;
  // The cached sprite; else one of `sprites` given after start; else the first atlas
  // that has it (then cached); else a log line and nothing.
  std::optional<scene::SpriteRef> GetSprite(const std::string& spriteName);

  const std::map<std::string, scene::SpriteRef>& spriteCache() const { return spriteCache_; }

 private:
  std::map<std::string, scene::SpriteRef> spriteCache_;
};

}  // namespace Utility
