#pragma once
// The binding to the customer-support SDK, as a module context. Its least form: it
// registers, becomes the instance when the start-up chain reaches it, and has no SDK on
// a desktop player.
#include "src/platform/IModuleContext.h"

namespace platform {

class HelpDeskManager final : public IModuleContext {
 public:
  static HelpDeskManager* Instance();
  void Initialize() override;
};

}  // namespace platform
