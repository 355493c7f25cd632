#include "src/game/scenes/DirectorFontsBinding.h"

#include <memory>
#include <string>

#include "src/foundation/core/Debugger.h"
#include "src/scene/DirectorFonts.h"
#include "src/scene/caches/CacheHelpers.h"
#include "src/scene/caches/CacheScriptables.h"

namespace game {

namespace {

template <class T>
std::shared_ptr<T> Named(const std::vector<std::shared_ptr<T>>& list, const std::string& name, const char* asset) {
  for (const auto& e : list)
    if (e && e->name == name) return e;
  SvcPlatform::Diagnostics::Debugger::LogError("DirectorFonts : " + std::string(asset) + " has no '" + name + "'");
  return nullptr;
}

}  // namespace

scene::DirectorFonts DirectorFontsBinding::Load() {
  scene::DirectorFonts fonts;
  auto fontAsset = scene::FontAssetCacheScriptable::Load(scene::FontAssetCacheHelper::SettingsName);
  auto materialAsset = scene::MaterialCacheScriptable::Load(scene::MaterialCacheHelper::SettingsName);
  const std::vector<std::shared_ptr<engine::FontAsset>> noFonts;
  const std::vector<std::shared_ptr<engine::Material>> noMaterials;
  const auto& f = fontAsset ? fontAsset->fontAssets : noFonts;
  const auto& m = materialAsset ? materialAsset->materials : noMaterials;
  const char* fa = scene::FontAssetCacheHelper::SettingsName;
  const char* ma = scene::MaterialCacheHelper::SettingsName;
  fonts.en = Named(f, "en", fa);
  fonts.other = Named(f, "other", fa);
  fonts.en_normal = Named(m, "en_normal", ma);
  fonts.other_normal = Named(m, "other_normal", ma);
  fonts.en_outline = Named(m, "en_outline", ma);
  fonts.other_outline = Named(m, "other_outline", ma);
  return fonts;
}

void DirectorFontsBinding::Bind() {
  auto fonts = std::make_shared<scene::DirectorFonts>(Load());
  scene::DirectorFonts::Bind([fonts] { return fonts.get(); });
}

}  // namespace game
