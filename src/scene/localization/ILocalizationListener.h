#pragma once
#include "engine/app/Application.h"

namespace scene {

class ILocalizationListener {
 public:
  virtual ~ILocalizationListener() = default;
  virtual void OnChangeLanguage(engine::SystemLanguage oldLanguage, engine::SystemLanguage newLanguage) = 0;
};

}  // namespace scene
