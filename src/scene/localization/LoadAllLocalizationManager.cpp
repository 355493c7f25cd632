#include "src/scene/localization/LoadAllLocalizationManager.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/caches/CacheHelpers.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;

void LoadAllLocalizationManager::Initialize() {
  LoadResources();
  OnChangeLanguage(engine::SystemLanguage::Unknown, currentLanguage);
}

namespace {

struct Loaded {
  std::string name;
  std::string text;
  nlohmann::json json;
};

// The older asset forms name their lists differently; the rest is the same.
nlohmann::json Renamed(nlohmann::json json, const char* from, const char* to) {
  if (json.contains(from)) json[to] = json[from];
  return json;
}

void AddCacheAsset(const Loaded& r) {
  const auto& j = r.json;
  const std::string kind = j.contains("kind") && j["kind"].is_string() ? j["kind"].get<std::string>() : "";
  if (kind == "FontCacheInfo")
    FontAssetCacheHelper::AddFontAssetCacheScriptable(
        FontAssetCacheScriptable::FromJson(r.name, Renamed(j, "fonts", "fontAssets")));
  else if (kind == "MaterialCacheInfo" || kind == "MaterialCacheScriptable")
    MaterialCacheHelper::AddMaterialCacheScriptable(MaterialCacheScriptable::FromJson(r.name, j));
  else if (kind == "SpriteCacheInfo" || kind == "SpriteCacheScriptable")
    SpriteCacheHelper::AddSpriteCacheScriptable(SpriteCacheScriptable::FromJson(r.name, j));
  else if (kind == "FontAssetCacheScriptable")
    FontAssetCacheHelper::AddFontAssetCacheScriptable(FontAssetCacheScriptable::FromJson(r.name, j));
}

}  // namespace

void LoadAllLocalizationManager::LoadResources() {
  std::vector<Loaded> loaded;
  for (const std::string& name : engine::Resources::List(ResourceFolder)) {
    auto text = engine::Resources::TryLoadText(name);
    if (!text) continue;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      Debugger::Error("Localization: '" + name + "' is not JSON; passed over");
      continue;
    }
    loaded.push_back({name, std::move(*text), std::move(json)});
  }
  for (const auto& r : loaded)
    if (r.json.is_array()) localizationString().LoadStringInfosFromJson(r.text);
  for (const auto& r : loaded)
    if (r.json.is_object()) AddCacheAsset(r);
}

}  // namespace scene
