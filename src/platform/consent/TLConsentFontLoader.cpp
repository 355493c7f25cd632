#include "src/platform/consent/TLConsentFontLoader.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct Names {
  const char* regular;
  const char* bold;
  const char* outline;
};

Names NamesFor(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Korean:
      return {"FontAssets/TLConsent_NotoSansKR-Regular SDF", "FontAssets/TLConsent_NotoSansKR-Regular SDF",
              "FontAssets/TLConsent_NotoSansKR-Regular SDF Outline"};
    case engine::SystemLanguage::Japanese:
      return {"FontAssets/NotoSansJP-Regular SDF", "FontAssets/NotoSansJP-Regular SDF",
              "FontAssets/NotoSansJP-Regular SDF Outline"};
    case engine::SystemLanguage::Chinese:
      return {"FontAssets/NotoSansSC-Regular SDF", "FontAssets/NotoSansSC-Regular SDF",
              "FontAssets/NotoSansSC-Regular SDF Outline"};
    default:
      return {"FontAssets/NotoSans-Regular SDF", "FontAssets/NotoSans-Bold SDF", "FontAssets/NotoSans-Bold SDF Outline"};
  }
}

std::optional<nlohmann::json> ReadJson(const std::string& resource) {
  auto text = engine::Resources::LoadText(resource);
  if (!text) return std::nullopt;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    Debugger::Error("TLConsentFontLoader : " + resource + " is not JSON");
    return std::nullopt;
  }
  return json;
}

}  // namespace

TLConsentFontLoader::TLConsentFontLoader(engine::SystemLanguage language) {
  const Names names = NamesFor(language);
  DefaultAsset = LoadFontAsset(names.regular);
  BoldAsset = LoadFontAsset(names.bold);
  OutlineMaterial = LoadMaterial(names.outline);
  Debugger::Assert(static_cast<bool>(DefaultAsset), "TLConsentFontLoader DefaultAsset is null");
  Debugger::Assert(static_cast<bool>(BoldAsset), "TLConsentFontLoader BoldAsset is null");
  Debugger::Assert(static_cast<bool>(OutlineMaterial), "TLConsentFontLoader OutlineMaterial is null");
}

void TLConsentFontLoader::Dispose() {
  DefaultAsset.reset();
  BoldAsset.reset();
  OutlineMaterial.reset();
  engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<engine::FontAsset> TLConsentFontLoader::LoadFontAsset(const std::string& resource) {
  auto json = ReadJson(resource);
  if (!json) return nullptr;
  std::string error;
  auto asset = engine::FontAsset::FromJson(*json, error);
  if (!asset) Debugger::Error("TLConsentFontLoader : " + resource + ": " + error);
  return asset;
}

std::shared_ptr<engine::Material> TLConsentFontLoader::LoadMaterial(const std::string& resource) {
  auto json = ReadJson(resource);
  if (!json) return nullptr;
  std::string error;
  auto material = engine::Material::FromJson(*json, error);
  if (!material) Debugger::Error("TLConsentFontLoader : " + resource + ": " + error);
  return material;
}

}  // namespace platform
