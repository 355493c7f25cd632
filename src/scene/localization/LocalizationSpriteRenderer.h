#pragma once
// Shows the sprite that the localization table names for `spriteKey`, again after every
// language change while enabled. With no key it takes the name of the sprite it found.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/scene/localization/ILocalizationListener.h"

namespace scene {

class LocalizationSpriteRenderer : public engine::Component, public ILocalizationListener {
 public:
  std::string spriteKey;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnChangeLanguage(engine::SystemLanguage oldLanguage, engine::SystemLanguage newLanguage) override;
  void ReloadSprite();
};

// The engine draws interface pictures with sprite renderers too, so the interface
// image's component is the same one under its own name.
class LocalizationImage : public LocalizationSpriteRenderer {
 public:
  engine::SpriteRenderer* image() const { return spriteRenderer.get(); }
};

}  // namespace scene
