#pragma once
// One manager per cache, owned by its helper. The material, style and font-asset
// managers are plain name look-ups; the sprite manager also searches atlases on demand
// and remembers which names it took from which atlas, so that removing the atlas's
// asset gives those names up again.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/scene/caches/CacheScriptables.h"
#include "src/scene/caches/NamedObjectCache.h"

namespace scene {

class MaterialCacheManager
    : public SharedObjectCache<MaterialCacheScriptable, engine::Material, &MaterialCacheScriptable::materials> {
 public:
  MaterialCacheManager() : SharedObjectCache("Material", "<color=red>CANNOT FIND MATERIAL: ") {}
  std::shared_ptr<engine::Material> GetMaterial(const std::string& name) const { return Get(name); }
};

class GUIStyleCacheManager
    : public SharedObjectCache<GUIStyleCacheScriptable, GUIStyle, &GUIStyleCacheScriptable::guiStyles> {
 public:
  GUIStyleCacheManager() : SharedObjectCache("GUIStyle", "<color=red>CANNOT FIND GUISTYLE: ") {}
  std::shared_ptr<GUIStyle> GetGUIStyle(const std::string& name) const { return Get(name); }
};

class FontAssetCacheManager
    : public SharedObjectCache<FontAssetCacheScriptable, engine::FontAsset, &FontAssetCacheScriptable::fontAssets> {
 public:
  FontAssetCacheManager() : SharedObjectCache("FontAsset", "<color=red>CANNOT FIND FONT ASSET: ") {}
  std::shared_ptr<engine::FontAsset> GetFontAsset(const std::string& name) const { return Get(name); }
};

class SpriteCacheManager : public NamedObjectCache<SpriteRef> {
 public:
  SpriteCacheManager() : NamedObjectCache("Sprite") {}

  void AddAll(const std::vector<std::shared_ptr<SpriteCacheScriptable>>& assets);
  void AddAsset(const SpriteCacheScriptable& asset);
  void RemoveAsset(const SpriteCacheScriptable& asset);
  // The held sprite; else the first atlas, in the order added, that has one of that
  // name gives it (once: it is held from then on); else a log line and nothing.
  std::optional<SpriteRef> GetSprite(const std::string& spriteName);

  // Atlases in the order added, each with the names taken from it.
  const std::vector<std::pair<SpriteAtlas, std::vector<std::string>>>& atlasCache() const { return atlasCache_; }

 private:
  void AddAtlases(const SpriteCacheScriptable& asset);
  std::vector<std::pair<SpriteAtlas, std::vector<std::string>>> atlasCache_;
};

}  // namespace scene
