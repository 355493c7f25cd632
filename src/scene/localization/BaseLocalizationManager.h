#pragma once
// A manager of the current language: read once at construction from the stored
// settings (or the device when nothing is stored), changed only by ChangeLanguage, which
// stores it, saves at once and tells the listeners in the order they registered.
#include <string>
#include <vector>

#include "src/scene/localization/ILocalizationManager.h"
#include "src/scene/localization/LocalizationString.h"

namespace scene {

class BaseLocalizationManager : public ILocalizationManager {
 public:
  static constexpr const char* currentLanguageKey = "SvcMODULE_LOCALIZATION_LANGUAGE";

  BaseLocalizationManager();

  // The same listener may be added twice; removing takes out its first occurrence.
  void AddListener(ILocalizationListener* listener) override;
  void RemoveListener(ILocalizationListener* listener) override;
  void Initialize() override;
  std::string GetString(const std::string& key) override;
  void ChangeLanguage(engine::SystemLanguage newLanguage) override;
  engine::SystemLanguage GetLanguage() override { return currentLanguage; }
  bool TryGetString(const std::string& key, std::string& message) final;

  LocalizationString& localizationString() { return localizationString_; }
  const std::vector<ILocalizationListener*>& listeners() const { return listeners_; }

 protected:
  // Tells every listener, in order, then lets go of resources nothing uses; nothing
  // when the two languages are the same.
  virtual void OnChangeLanguage(engine::SystemLanguage oldLanguage, engine::SystemLanguage newLanguage);
  // In the editor only: the change as an info line.
  virtual void LogChangeLanguage();

  engine::SystemLanguage currentLanguage;

 private:
  std::vector<ILocalizationListener*> listeners_;
  LocalizationString localizationString_;
};

}  // namespace scene
