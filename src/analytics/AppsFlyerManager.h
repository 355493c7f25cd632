#pragma once
// The attribution context, first in the start-up chain. Least form: it initialises and
// becomes the instance; the attribution SDK's start follows with the analytics work.
#include "src/platform/IModuleContext.h"

namespace analytics {

class AppsFlyerManager final : public platform::IModuleContext {
 public:
  static AppsFlyerManager* Instance();
  void Initialize() override;
};

}  // namespace analytics
