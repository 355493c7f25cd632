#pragma once
// A manager whose Initialize first reads everything in the resource folder
// "Localization": its JSON tables (arrays of rows) into the texts, then its cache assets
// (JSON objects with a "kind") into the caches, each in name order:
//
//   { "kind": "FontCacheInfo",     "fonts":     [ <font asset>, ... ] }
//   { "kind": "MaterialCacheInfo", "materials": [ <material>, ... ] }
//   { "kind": "SpriteCacheInfo",   "atlases": [...], "sprites": [...] }
//   { "kind": "FontAssetCacheScriptable" | "MaterialCacheScriptable" | "SpriteCacheScriptable", ... }
//
// The last three hold what the cache settings assets hold; anything else is passed over.
#include "src/scene/localization/BaseLocalizationManager.h"

namespace scene {

class LoadAllLocalizationManager : public BaseLocalizationManager {
 public:
  static constexpr const char* ResourceFolder = "Localization";
  void Initialize() override;

 protected:
  void LoadResources();
};

}  // namespace scene
