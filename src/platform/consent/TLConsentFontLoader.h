#pragma once
// The fonts the consent texts of one language are drawn with: a regular and a bold face
// and the outlined look. Korean, Japanese and (generic) Chinese have fonts with their
// glyphs; every other language, simplified and traditional Chinese included, the
// default ones.
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/FontAsset.h"
#include "engine/render/Material.h"

namespace platform {

class TLConsentFontLoader {
 public:
  explicit TLConsentFontLoader(engine::SystemLanguage language);

  std::shared_ptr<engine::FontAsset> DefaultAsset;
  std::shared_ptr<engine::FontAsset> BoldAsset;
  std::shared_ptr<engine::Material> OutlineMaterial;

  // Drops the three and lets the engine unload what nothing uses any more.
  void Dispose();

  // A font asset or material resource ("FontAssets/..."); none, logged, when missing.
  static std::shared_ptr<engine::FontAsset> LoadFontAsset(const std::string& resource);
  static std::shared_ptr<engine::Material> LoadMaterial(const std::string& resource);
};

}  // namespace platform
