#include "src/scene/caches/CacheHelpers.h"

#include "engine/app/LoadPhases.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/task/Delay.h"
#include "src/foundation/core/Configuration.h"

namespace scene {

namespace {

// One manager slot per cache kind, owned by the current App.
template <class Manager>
struct Slot final : engine::AppService {
  explicit Slot(engine::App&) {}
  std::unique_ptr<Manager> manager;
};

template <class Manager>
std::unique_ptr<Manager>& ManagerOf() {
  return engine::App::Current().Service<Slot<Manager>>().manager;
}

template <class Manager>
Manager& Ensure() {
  auto& m = ManagerOf<Manager>();
  if (!m) m = std::make_unique<Manager>();
  return *m;
}

template <class T>
bool AllAbsent(const std::vector<std::shared_ptr<T>>& list) {
  for (const auto& e : list)
    if (e) return false;
  return true;
}

template <class Manager, class Asset>
void Replace(const std::vector<std::shared_ptr<Asset>>& scriptables) {
  auto fresh = std::make_unique<Manager>();
  fresh->AddAll(scriptables);
  ManagerOf<Manager>() = std::move(fresh);
}

template <class Manager, class Asset>
void RemoveFrom(const std::shared_ptr<Asset>& scriptable) {
  auto& m = ManagerOf<Manager>();
  if (m && scriptable) m->RemoveAsset(*scriptable);
}

void NoManager(const char* kind, const char* what) {
  engine::Console::LogError(std::string(kind) +
                            "이 없어서 초기화되지 않았어요. Resources폴더에서 우클릭 > Create > SvcModule > "
                            "ResourceCacheSystem > Create " +
                            kind + " 으로 스크립터블오브젝트를 만들고 " + what + "를 등록해주세요.");
}

}  // namespace

// ---- sprites ----

SpriteCacheManager* SpriteCacheHelper::spriteCacheManager() { return ManagerOf<SpriteCacheManager>().get(); }

void SpriteCacheHelper::InitializeManually(const std::vector<std::shared_ptr<SpriteCacheScriptable>>& scriptables) {
  if (AllAbsent(scriptables)) return;
  Replace<SpriteCacheManager>(scriptables);
}

void SpriteCacheHelper::AddSpriteCacheScriptable(const std::shared_ptr<SpriteCacheScriptable>& scriptable) {
  auto& m = Ensure<SpriteCacheManager>();
  if (scriptable) m.AddAsset(*scriptable);
}

void SpriteCacheHelper::RemoveSpriteCacheScriptable(const std::shared_ptr<SpriteCacheScriptable>& scriptable) {
  RemoveFrom<SpriteCacheManager>(scriptable);
}

std::optional<SpriteRef> SpriteCacheHelper::Get(const std::string& name) {
  auto& m = ManagerOf<SpriteCacheManager>();
  if (!m) {
    NoManager("SpriteCacheScriptable", "SpriteAtlas");
    return std::nullopt;
  }
  return m->GetSprite(name);
}

// ---- materials ----

MaterialCacheManager* MaterialCacheHelper::materialCacheManager() { return ManagerOf<MaterialCacheManager>().get(); }

void MaterialCacheHelper::InitializeManually(const std::vector<std::shared_ptr<MaterialCacheScriptable>>& scriptables) {
  if (AllAbsent(scriptables)) return;
  Replace<MaterialCacheManager>(scriptables);
}

void MaterialCacheHelper::AddMaterialCacheScriptable(const std::shared_ptr<MaterialCacheScriptable>& scriptable) {
  auto& m = Ensure<MaterialCacheManager>();
  if (scriptable) m.AddAsset(*scriptable);
}

void MaterialCacheHelper::RemoveMaterialCacheScriptable(const std::shared_ptr<MaterialCacheScriptable>& scriptable) {
  RemoveFrom<MaterialCacheManager>(scriptable);
}

std::shared_ptr<engine::Material> MaterialCacheHelper::Get(const std::string& name) {
  auto& m = ManagerOf<MaterialCacheManager>();
  if (!m) {
    NoManager("MaterialCacheScriptable", "material");
    return nullptr;
  }
  return m->GetMaterial(name);
}

// ---- styles ----

GUIStyleCacheManager* GUIStyleCacheHelper::guiStyleCacheManager() { return ManagerOf<GUIStyleCacheManager>().get(); }

void GUIStyleCacheHelper::InitializeManually(const std::vector<std::shared_ptr<GUIStyleCacheScriptable>>& scriptables) {
  if (AllAbsent(scriptables)) return;
  Replace<GUIStyleCacheManager>(scriptables);
}

std::shared_ptr<GUIStyle> GUIStyleCacheHelper::Get(const std::string& name) {
  auto& m = ManagerOf<GUIStyleCacheManager>();
  if (!m) {
    NoManager("GUIStyleCacheScriptable", "guiStyle");
    return nullptr;
  }
  return m->GetGUIStyle(name);
}

// ---- font assets ----

FontAssetCacheManager* FontAssetCacheHelper::fontAssetCacheManager() {
  return ManagerOf<FontAssetCacheManager>().get();
}

void FontAssetCacheHelper::InitializeManually(
    const std::vector<std::shared_ptr<FontAssetCacheScriptable>>& scriptables) {
  Replace<FontAssetCacheManager>(scriptables);
}

void FontAssetCacheHelper::AddFontAssetCacheScriptable(const std::shared_ptr<FontAssetCacheScriptable>& scriptable) {
  auto& m = Ensure<FontAssetCacheManager>();
  if (scriptable) m.AddAsset(*scriptable);
}

void FontAssetCacheHelper::RemoveFontAssetCacheScriptable(
    const std::shared_ptr<FontAssetCacheScriptable>& scriptable) {
  RemoveFrom<FontAssetCacheManager>(scriptable);
}

std::shared_ptr<engine::FontAsset> FontAssetCacheHelper::Get(const std::string& name) {
  auto& m = ManagerOf<FontAssetCacheManager>();
  if (!m) {
    // The font asset's text names "material", as it always has.
    NoManager("FontAssetCacheScriptable", "material");
    return nullptr;
  }
  return m->GetFontAsset(name);
}

void FontAssetCacheHelper::InitializeOnLoad() {
  if (!SvcModule::ConfigurationSystem::Configuration::Get<bool>(AutoLoadKey, true)) return;
  if (auto asset = FontAssetCacheScriptable::Load(SettingsName)) InitializeManually({asset});
}

int FontAssetCacheHelper::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { InitializeOnLoad(); });
}

// ---- all three at once ----

engine::Task<void> ResourcesCacheHelper::InitializeAsync(Progress progress) {
  SpriteCacheHelper::InitializeManually({SpriteCacheScriptable::Load(SpriteCacheHelper::SettingsName)});
  if (progress) {
    progress(0.33f);
    co_await engine::Yield();
  }
  MaterialCacheHelper::InitializeManually({MaterialCacheScriptable::Load(MaterialCacheHelper::SettingsName)});
  if (progress) {
    progress(0.66f);
    co_await engine::Yield();
  }
  GUIStyleCacheHelper::InitializeManually({GUIStyleCacheScriptable::Load(GUIStyleCacheHelper::SettingsName)});
  if (progress) progress(1.0f);
}

}  // namespace scene
