#pragma once
// The settings assets that fill the caches: resource files that list the objects to
// hold. Each is read from "settings/<name>.json" or handed over already parsed (the
// localization folder's assets). Entries that do not read are logged with the asset's
// name and skipped; the rest of the asset still counts.
//
//   SpriteCacheScriptable:    { "atlases": ["ui"], "sprites": ["ui/btn_ok", ...] }
//   MaterialCacheScriptable:  { "materials": [ <material>, ... ] }      (see engine/render/Material.h)
//   GUIStyleCacheScriptable:  { "guiStyles": [ { "name", "font", "fontSize", "textColor" } ] }
//   FontAssetCacheScriptable: { "fontAssets": [ { "name": "en", "font": "Sans" }, ... ] }
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/FontAsset.h"
#include "engine/render/Material.h"
#include "src/scene/caches/CacheObjects.h"

namespace scene {

struct SpriteCacheScriptable {
  std::string name;
  std::vector<SpriteAtlas> atlases;
  std::vector<SpriteRef> sprites;
  static std::shared_ptr<SpriteCacheScriptable> FromJson(const std::string& name, const nlohmann::json& json);
  // nullptr when the settings asset does not exist (or is not a JSON object, logged).
  static std::shared_ptr<SpriteCacheScriptable> Load(const std::string& resourceName);
};

struct MaterialCacheScriptable {
  std::string name;
  std::vector<std::shared_ptr<engine::Material>> materials;
  static std::shared_ptr<MaterialCacheScriptable> FromJson(const std::string& name, const nlohmann::json& json);
  static std::shared_ptr<MaterialCacheScriptable> Load(const std::string& resourceName);
};

struct GUIStyleCacheScriptable {
  std::string name;
  std::vector<std::shared_ptr<GUIStyle>> guiStyles;
  static std::shared_ptr<GUIStyleCacheScriptable> FromJson(const std::string& name, const nlohmann::json& json);
  static std::shared_ptr<GUIStyleCacheScriptable> Load(const std::string& resourceName);
};

struct FontAssetCacheScriptable {
  std::string name;
  std::vector<std::shared_ptr<engine::FontAsset>> fontAssets;
  static std::shared_ptr<FontAssetCacheScriptable> FromJson(const std::string& name, const nlohmann::json& json);
  static std::shared_ptr<FontAssetCacheScriptable> Load(const std::string& resourceName);
};

}  // namespace scene
