#pragma once
// The "Cheat" tab's view: while shown, one pooled button per registered cheat operation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace platform {

class CheatPadButton;

class CheatView : public engine::Component {
 public:
  engine::Ref<engine::Object> cheatParent;
  std::vector<engine::Ref<CheatPadButton>> buttons;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
