#include "src/scene/caches/CacheScriptables.h"

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;

bool SpriteRef::Parse(const std::string& text, SpriteRef& out) {
  const auto slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  out = {text.substr(0, slash), text.substr(slash + 1)};
  return true;
}

namespace {

void Skip(const std::string& asset, const char* field, size_t index, const std::string& why) {
  Debugger::LogError("cache asset '" + asset + "': " + field + "[" + std::to_string(index) + "] skipped: " + why);
}

// Hands every entry of the array `field` to `read`, which returns false with a reason
// for an entry it cannot take.
template <class Read>
void ReadList(const std::string& asset, const nlohmann::json& json, const char* field, Read read) {
  if (!json.is_object() || !json.contains(field)) return;
  const auto& list = json[field];
  if (!list.is_array()) {
    Debugger::LogError("cache asset '" + asset + "': \"" + field + "\" is not a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    std::string why;
    if (!read(list[i], why)) Skip(asset, field, i, why);
  }
}

template <class Asset>
std::shared_ptr<Asset> LoadAsset(const std::string& resourceName) {
  auto json = engine::Resources::LoadSettings(resourceName);
  if (!json) return nullptr;
  if (!json->is_object()) {
    Debugger::LogError("cache asset '" + resourceName + "' is not a JSON object");
    return nullptr;
  }
  return Asset::FromJson(resourceName, *json);
}

bool ReadText(const nlohmann::json& entry, std::string& out) {
  if (!entry.is_string()) return false;
  out = entry.get<std::string>();
  return !out.empty();
}

}  // namespace

std::shared_ptr<SpriteCacheScriptable> SpriteCacheScriptable::FromJson(const std::string& name,
                                                                      const nlohmann::json& json) {
  auto asset = std::make_shared<SpriteCacheScriptable>();
  asset->name = name;
  ReadList(name, json, "atlases", [&](const nlohmann::json& e, std::string& why) {
    std::string collection;
    if (!ReadText(e, collection)) return why = "not a collection name", false;
    asset->atlases.push_back({collection});
    return true;
  });
  ReadList(name, json, "sprites", [&](const nlohmann::json& e, std::string& why) {
    std::string text;
    SpriteRef ref;
    if (!ReadText(e, text) || !SpriteRef::Parse(text, ref)) return why = "not \"collection/sprite\"", false;
    asset->sprites.push_back(ref);
    return true;
  });
  return asset;
}

std::shared_ptr<MaterialCacheScriptable> MaterialCacheScriptable::FromJson(const std::string& name,
                                                                          const nlohmann::json& json) {
  auto asset = std::make_shared<MaterialCacheScriptable>();
  asset->name = name;
  ReadList(name, json, "materials", [&](const nlohmann::json& e, std::string& why) {
    auto m = engine::Material::FromJson(e, why);
    if (!m) return false;
    asset->materials.push_back(std::move(m));
    return true;
  });
  return asset;
}

std::shared_ptr<GUIStyleCacheScriptable> GUIStyleCacheScriptable::FromJson(const std::string& name,
                                                                          const nlohmann::json& json) {
  auto asset = std::make_shared<GUIStyleCacheScriptable>();
  asset->name = name;
  ReadList(name, json, "guiStyles", [&](const nlohmann::json& e, std::string& why) {
    auto style = std::make_shared<GUIStyle>();
    if (!e.is_object() || !e.contains("name") || !ReadText(e["name"], style->name)) return why = "no name", false;
    if (e.contains("font") && !ReadText(e["font"], style->font)) return why = "\"font\" is not a name", false;
    if (e.contains("fontSize")) {
      if (!e["fontSize"].is_number_integer() || e["fontSize"].get<int>() < 0) return why = "bad \"fontSize\"", false;
      style->fontSize = e["fontSize"].get<int>();
    }
    if (e.contains("textColor") &&
        (!e["textColor"].is_string() || !engine::Color::FromHex(e["textColor"].get<std::string>().c_str(), style->textColor)))
      return why = "bad \"textColor\"", false;
    asset->guiStyles.push_back(std::move(style));
    return true;
  });
  return asset;
}

std::shared_ptr<FontAssetCacheScriptable> FontAssetCacheScriptable::FromJson(const std::string& name,
                                                                            const nlohmann::json& json) {
  auto asset = std::make_shared<FontAssetCacheScriptable>();
  asset->name = name;
  ReadList(name, json, "fontAssets", [&](const nlohmann::json& e, std::string& why) {
    auto f = engine::FontAsset::FromJson(e, why);
    if (!f) return false;
    asset->fontAssets.push_back(std::move(f));
    return true;
  });
  return asset;
}

std::shared_ptr<SpriteCacheScriptable> SpriteCacheScriptable::Load(const std::string& n) {
  return LoadAsset<SpriteCacheScriptable>(n);
}
std::shared_ptr<MaterialCacheScriptable> MaterialCacheScriptable::Load(const std::string& n) {
  return LoadAsset<MaterialCacheScriptable>(n);
}
std::shared_ptr<GUIStyleCacheScriptable> GUIStyleCacheScriptable::Load(const std::string& n) {
  return LoadAsset<GUIStyleCacheScriptable>(n);
}
std::shared_ptr<FontAssetCacheScriptable> FontAssetCacheScriptable::Load(const std::string& n) {
  return LoadAsset<FontAssetCacheScriptable>(n);
}

}  // namespace scene
