#include "src/scene/caches/CacheManagers.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"

namespace scene {

void SpriteCacheManager::AddAll(const std::vector<std::shared_ptr<SpriteCacheScriptable>>& assets) {
  for (const auto& a : assets)
    if (a)
      for (const auto& s : a->sprites) Add(a->name, s.name, s);
  for (const auto& a : assets)
    if (a) AddAtlases(*a);
}

void SpriteCacheManager::AddAsset(const SpriteCacheScriptable& asset) {
  for (const auto& s : asset.sprites) Add(asset.name, s.name, s);
  AddAtlases(asset);
}

void SpriteCacheManager::AddAtlases(const SpriteCacheScriptable& asset) {
  for (const auto& atlas : asset.atlases) {
    const bool held = std::any_of(atlasCache_.begin(), atlasCache_.end(), [&](const auto& e) { return e.first == atlas; });
    if (held) {
      engine::Console::LogError("Sprite cache: atlas '" + atlas.collection + "' of asset '" + asset.name +
                                "' is already held; the first one stays");
      continue;
    }
    atlasCache_.push_back({atlas, {}});
  }
}

void SpriteCacheManager::RemoveAsset(const SpriteCacheScriptable& asset) {
  for (const auto& s : asset.sprites) Remove(s.name);
  for (const auto& atlas : asset.atlases) {
    auto it = std::find_if(atlasCache_.begin(), atlasCache_.end(), [&](const auto& e) { return e.first == atlas; });
    if (it == atlasCache_.end()) continue;
    for (const auto& taken : it->second) Remove(taken);
    atlasCache_.erase(it);
  }
}

std::optional<SpriteRef> SpriteCacheManager::GetSprite(const std::string& spriteName) {
  if (const SpriteRef* held = Find(spriteName)) return *held;
  auto& library = engine::SpriteLibrary::Current();
  for (auto& [atlas, taken] : atlasCache_) {
    const engine::SpriteCollection* collection = library.Collection(atlas.collection);
    if (!collection || !collection->Find(spriteName)) continue;
    SpriteRef ref{atlas.collection, spriteName};
    taken.push_back(spriteName);
    Add(atlas.collection, spriteName, ref);
    return ref;
  }
  engine::Console::Log("<color=red> CANNOT FIND SPRITE: " + spriteName + "</color>");
  return std::nullopt;
}

}  // namespace scene
