#include "src/scene/localization/BaseLocalizationManager.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;

namespace {
engine::SystemLanguage StoredOrDevice(const char* key) {
  if (!engine::Prefs::HasKey(key)) return engine::Application::systemLanguage();
  const int32_t number = engine::Prefs::GetInt(key, static_cast<int32_t>(engine::SystemLanguage::Unknown));
  // A number no language has (a damaged store) reads as no language at all.
  if (number < 0 || number > static_cast<int32_t>(engine::SystemLanguage::Unknown)) return engine::SystemLanguage::Unknown;
  return static_cast<engine::SystemLanguage>(number);
}
}  // namespace

BaseLocalizationManager::BaseLocalizationManager() : currentLanguage(StoredOrDevice(currentLanguageKey)) {}

void BaseLocalizationManager::AddListener(ILocalizationListener* listener) {
  if (listener) listeners_.push_back(listener);
}

void BaseLocalizationManager::RemoveListener(ILocalizationListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it != listeners_.end()) listeners_.erase(it);
}

void BaseLocalizationManager::Initialize() { OnChangeLanguage(engine::SystemLanguage::Unknown, currentLanguage); }

std::string BaseLocalizationManager::GetString(const std::string& key) {
  return localizationString_.GetString(GetLanguage(), key);
}

bool BaseLocalizationManager::TryGetString(const std::string& key, std::string& message) {
  return localizationString_.TryGetString(GetLanguage(), key, message);
}

void BaseLocalizationManager::ChangeLanguage(engine::SystemLanguage newLanguage) {
  if (newLanguage == currentLanguage) return;
  const engine::SystemLanguage old = currentLanguage;
  currentLanguage = newLanguage;
  engine::Prefs::SetInt(currentLanguageKey, static_cast<int32_t>(newLanguage));
  engine::Prefs::Save();
  OnChangeLanguage(old, newLanguage);
  LogChangeLanguage();
}

void BaseLocalizationManager::OnChangeLanguage(engine::SystemLanguage oldLanguage,
                                               engine::SystemLanguage newLanguage) {
  if (oldLanguage == newLanguage) return;
  // A listener may leave (or make another leave) while it is told; those that left
  // before their turn are skipped.
  const auto snapshot = listeners_;
  for (ILocalizationListener* listener : snapshot)
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
      listener->OnChangeLanguage(oldLanguage, newLanguage);
  engine::Resources::UnloadUnusedAssets();
}

void BaseLocalizationManager::LogChangeLanguage() {
  if (!engine::Application::isEditor()) return;
  Debugger::Info(std::string("<color=lime>ChangeLocale to ") + engine::SystemLanguageName(currentLanguage) +
                 "</color>");
}

}  // namespace scene
