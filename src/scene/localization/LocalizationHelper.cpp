#include "src/scene/localization/LocalizationHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/App.h"
#include "src/scene/caches/CacheHelpers.h"
#include "src/scene/localization/LoadAllLocalizationManager.h"

namespace scene {

namespace {

struct HelperState final : engine::AppService {
  explicit HelperState(engine::App&) {}
  std::shared_ptr<ILocalizationManager> manager;
};

std::shared_ptr<ILocalizationManager>& Slot() { return engine::App::Current().Service<HelperState>().manager; }

// The name the table gives `key`, or nothing when it is empty or blank.
std::optional<std::string> ObjectName(const std::string& key) {
  std::string name = LocalizationHelper::GetString(key);
  if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return std::nullopt;
  return name;
}

}  // namespace

ILocalizationManager& LocalizationHelper::Manager() {
  auto& m = Slot();
  if (!m) m = std::make_shared<LoadAllLocalizationManager>();
  return *m;
}

void LocalizationHelper::SetManager(std::shared_ptr<ILocalizationManager> localizationManager) {
  auto& m = Slot();
  if (m) throw LocalizationHelperInitializedException("ILocalizationManager already initialized");
  m = std::move(localizationManager);
}

bool LocalizationHelper::HasManager() {
  auto* app = engine::App::TryCurrent();
  return app && app->Service<HelperState>().manager != nullptr;
}

std::optional<SpriteRef> LocalizationHelper::GetSprite(const std::string& key) {
  auto name = ObjectName(key);
  return name ? SpriteCacheHelper::Get(*name) : std::nullopt;
}

std::shared_ptr<engine::FontAsset> LocalizationHelper::GetFont(const std::string& key) {
  auto name = ObjectName(key);
  return name ? FontAssetCacheHelper::Get(*name) : nullptr;
}

std::shared_ptr<engine::Material> LocalizationHelper::GetMaterial(const std::string& key) {
  auto name = ObjectName(key);
  return name ? MaterialCacheHelper::Get(*name) : nullptr;
}

}  // namespace scene
