#pragma once
// The static helpers in front of the four cache managers. A helper has no manager until
// its first InitializeManually or Add...; InitializeManually replaces the manager (and
// everything added before). Managers belong to the current App, so a new App starts
// with none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "src/scene/caches/CacheManagers.h"

namespace scene {

class SpriteCacheHelper {
 public:
  static constexpr const char* SettingsName = "SpriteCacheScriptable";
  static SpriteCacheManager* spriteCacheManager();
  // Nothing happens for an empty list or one of absent entries only.
  static void InitializeManually(const std::vector<std::shared_ptr<SpriteCacheScriptable>>& scriptables);
  static void AddSpriteCacheScriptable(const std::shared_ptr<SpriteCacheScriptable>& scriptable);
  static void RemoveSpriteCacheScriptable(const std::shared_ptr<SpriteCacheScriptable>& scriptable);
  static std::optional<SpriteRef> Get(const std::string& name);
};

class MaterialCacheHelper {
 public:
  static constexpr const char* SettingsName = "MaterialCacheScriptable";
  static MaterialCacheManager* materialCacheManager();
  static void InitializeManually(const std::vector<std::shared_ptr<MaterialCacheScriptable>>& scriptables);
  static void AddMaterialCacheScriptable(const std::shared_ptr<MaterialCacheScriptable>& scriptable);
  static void RemoveMaterialCacheScriptable(const std::shared_ptr<MaterialCacheScriptable>& scriptable);
  static std::shared_ptr<engine::Material> Get(const std::string& name);
};

class GUIStyleCacheHelper {
 public:
  static constexpr const char* SettingsName = "GUIStyleCacheScriptable";
  static GUIStyleCacheManager* guiStyleCacheManager();
  static void InitializeManually(const std::vector<std::shared_ptr<GUIStyleCacheScriptable>>& scriptables);
  static std::shared_ptr<GUIStyle> Get(const std::string& name);
};

class FontAssetCacheHelper {
 public:
  static constexpr const char* SettingsName = "FontAssetCacheScriptable";
  static constexpr const char* AutoLoadKey = "autoLoadFontAsset";
  static FontAssetCacheManager* fontAssetCacheManager();
  // Replaces the manager even for a list of absent entries (its one caller passes one
  // present asset).
  static void InitializeManually(const std::vector<std::shared_ptr<FontAssetCacheScriptable>>& scriptables);
  static void AddFontAssetCacheScriptable(const std::shared_ptr<FontAssetCacheScriptable>& scriptable);
  static void RemoveFontAssetCacheScriptable(const std::shared_ptr<FontAssetCacheScriptable>& scriptable);
  static std::shared_ptr<engine::FontAsset> Get(const std::string& name);
  // Loads "FontAssetCacheScriptable" unless the configuration turns "autoLoadFontAsset" off.
  static void InitializeOnLoad();
  // Runs InitializeOnLoad before the first scene of every start-up.
  static int RegisterStartup();
};

class ResourcesCacheHelper {
 public:
  using Progress = std::function<void(float)>;
  // Loads the sprite, material and style settings assets in turn. With a progress
  // reporter it reports 0.33 and 0.66 after the first two, each followed by a frame,
  // and 1 at the end; without one the loads run in one go.
  static engine::Task<void> InitializeAsync(Progress progress = {});
};

}  // namespace scene
