#include "src/scene/caches/UtilitySpriteCacheManager.h"

#include "engine/render/SpriteLibrary.h"

namespace Utility {

void SpriteCacheManager::Init() {
  engine::Object::DontDestroyOnLoad(gameObject());
  for (const auto& s : sprites) spriteCache_.emplace(s.name, s);
}

std::optional<scene::SpriteRef> SpriteCacheManager::GetSprite(const std::string& spriteName) {
  if (auto it = spriteCache_.find(spriteName); it != spriteCache_.end()) return it->second;
  // A component made in code gets its lists after it woke up.
  for (const auto& s : sprites)
    if (s.name == spriteName) return spriteCache_.emplace(s.name, s).first->second;
  auto& library = engine::SpriteLibrary::Current();
  for (const auto& atlas : atlases) {
    const engine::SpriteCollection* collection = library.Collection(atlas.collection);
    if (!collection || !collection->Find(spriteName)) continue;
    return spriteCache_.emplace(spriteName, scene::SpriteRef{atlas.collection, spriteName}).first->second;
  }
  engine::Console::Log("<color=red> CANNOT FIND SPRITE: " + spriteName + "</color>");
  return std::nullopt;
}

}  // namespace Utility
