#include "src/scene/LocaleManager.h"

#include <set>
#include <vector>

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/DirectorFonts.h"
#include "src/scene/localization/CsvStringTable.h"

namespace scene {

namespace {

struct LocaleState final : engine::AppService {
  explicit LocaleState(engine::App&) {}
  bool used = false;
  std::string language = "EN";
  std::map<std::string, std::string> stringTable;
  std::set<std::string> missingKeys;
  foundation::AtomicEvent<> onLocaleChange;
};

std::string StoredLanguage() { return engine::Prefs::GetString(LocaleManager::LanguageKey, "EN"); }

// The state of the current App, read from the table on its first use.
LocaleState& State() {
  auto& st = engine::App::Current().Service<LocaleState>();
  if (!st.used) {
    st.used = true;
    st.language = StoredLanguage();
    st.stringTable.clear();
    LocaleManager::LoadStringTable(LocaleManager::TableName);
  }
  return st;
}

// The picture suffix of a language code; false for a code the game has no pictures for.
bool SpriteSuffix(const std::string& language, std::string& suffix) {
  if (language == "EN") suffix = "";
  else if (language == "JP") suffix = "_jp";
  else if (language == "KR") suffix = "_kr";
  else return false;
  return true;
}

}  // namespace

foundation::AtomicEvent<>& LocaleManager::OnLocaleChange() { return State().onLocaleChange; }
std::string LocaleManager::language() { return State().language; }
const std::map<std::string, std::string>& LocaleManager::stringTable() { return State().stringTable; }

std::string LocaleManager::GetString(const std::string& key) {
  auto& st = State();
  auto it = st.stringTable.find(key);
  if (it != st.stringTable.end()) return it->second;
  st.missingKeys.insert(key);
  return key;
}

std::vector<std::string> LocaleManager::MissingKeys() {
  const auto& missing = State().missingKeys;
  return {missing.begin(), missing.end()};
}

void LocaleManager::ChangeLocaleLanguage() {
  auto& st = State();
  st.language = StoredLanguage();
  ReloadLocale();
  if (st.onLocaleChange.HasSubscribers()) st.onLocaleChange.Raise();
}

void LocaleManager::ReloadLocale() {
  State().stringTable.clear();
  LoadStringTable(TableName);
}

bool LocaleManager::LoadStringTable(const std::string& resName) {
  // Called from the first use itself, so the state is reached without it.
  auto& st = engine::App::Current().Service<LocaleState>();
  return CsvStringTable::Load(resName, st.language, st.stringTable);
}

void LocaleManager::SetLanguage() {
  State();
  if (!engine::Prefs::GetString(LanguageKey, "").empty()) return;
  const engine::SystemLanguage device = engine::Application::systemLanguage();
  const char* code = device == engine::SystemLanguage::Korean     ? "KR"
                     : device == engine::SystemLanguage::Japanese ? "JP"
                                                                  : "EN";
  engine::Prefs::SetString(LanguageKey, code);
  engine::Prefs::Save();
  ChangeLocaleLanguage();
}

std::string LocaleManager::GetLocaleSpriteName(const std::string& name) {
  std::string suffix;
  return SpriteSuffix(StoredLanguage(), suffix) ? name + suffix : name;
}

void LocaleManager::SetLocaleSprite(engine::SpriteRenderer* sprite, const std::string& name) {
  if (!sprite) {
    SvcPlatform::Diagnostics::Debugger::LogError("LocaleManager.SetLocaleSprite : no sprite for " + name);
    return;
  }
  std::string suffix;
  if (SpriteSuffix(StoredLanguage(), suffix)) sprite->SetSprite(name + suffix);
}

void LocaleManager::SetFont(engine::TextMesh* textMesh) {
  if (!textMesh) return;
  const DirectorFonts* fonts = DirectorFonts::Current();
  if (!fonts) {
    SvcPlatform::Diagnostics::Debugger::LogError("LocaleManager.SetFont : the director's fonts are not bound");
    return;
  }
  const auto& material = textMesh->sharedMaterial();
  const std::string name = material ? material->name : std::string();
  const std::string first = name.substr(0, name.find('_'));
  const bool english = StoredLanguage() == "EN";
  std::shared_ptr<engine::FontAsset> font;
  std::shared_ptr<engine::Material> look;
  if (first == "outline") {
    font = english ? fonts->en : fonts->other;
    look = english ? fonts->en_outline : fonts->other_outline;
  } else if (first == "normal") {
    font = english ? fonts->en : fonts->other;
    look = english ? fonts->en_normal : fonts->other_normal;
  } else if (!english) {
    font = fonts->other;
    look = fonts->other_normal;
  } else {
    return;
  }
  textMesh->SetFontAsset(font);
  textMesh->SetSharedMaterial(look);
}

}  // namespace scene
