#pragma once
#include <string>

#include "engine/app/Application.h"
#include "src/scene/localization/ILocalizationListener.h"

namespace scene {

class ILocalizationManager {
 public:
  virtual ~ILocalizationManager() = default;
  virtual void ChangeLanguage(engine::SystemLanguage language) = 0;
  virtual engine::SystemLanguage GetLanguage() = 0;
  virtual void AddListener(ILocalizationListener* listener) = 0;
  virtual void RemoveListener(ILocalizationListener* listener) = 0;
  virtual void Initialize() = 0;
  virtual std::string GetString(const std::string& key) = 0;
  virtual bool TryGetString(const std::string& key, std::string& message) = 0;
};

}  // namespace scene
