#pragma once
// The one localization manager of the run, behind a static facade. The manager is made
// on first use (a load-all manager, not initialised) unless one was set before; once
// there it cannot be replaced. Fonts, materials and sprites are looked up by the name
// the table gives their key, in the caches. Per App: a new App starts without one.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/FontAsset.h"
#include "engine/render/Material.h"
#include "src/scene/caches/CacheObjects.h"
#include "src/scene/localization/ILocalizationManager.h"

namespace scene {

class LocalizationHelperInitializedException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LocalizationHelper {
 public:
  static ILocalizationManager& Manager();
  // Throws LocalizationHelperInitializedException when a manager is already there.
  static void SetManager(std::shared_ptr<ILocalizationManager> localizationManager);

  static void ChangeLanguage(engine::SystemLanguage language) { Manager().ChangeLanguage(language); }
  static engine::SystemLanguage GetLanguage() { return Manager().GetLanguage(); }
  static void AddListener(ILocalizationListener* listener) { Manager().AddListener(listener); }
  static void RemoveListener(ILocalizationListener* listener) { Manager().RemoveListener(listener); }
  static void Initialize() { Manager().Initialize(); }
  static std::string GetString(const std::string& key) { return Manager().GetString(key); }
  static bool TryGetString(const std::string& key, std::string& message) {
    return Manager().TryGetString(key, message);
  }

  // Nothing when the key's text is empty or blank, or the cache does not hold the name.
  static std::optional<SpriteRef> GetSprite(const std::string& key);
  static std::shared_ptr<engine::FontAsset> GetFont(const std::string& key);
  static std::shared_ptr<engine::Material> GetMaterial(const std::string& key);

  // Whether a manager exists, without making one.
  static bool HasManager();
};

}  // namespace scene
