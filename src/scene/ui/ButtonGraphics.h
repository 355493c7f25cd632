#pragma once
// A button that tints every graphic under its target graphic, not only the target.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine::ui {
class Graphic;
}

namespace SvcModule {

class ButtonGraphics : public engine::ui::Button {
 public:
  // Filled on first use: the active graphics under the target graphic, the target too.
  const std::vector<engine::Ref<engine::ui::Graphic>>& graphics();

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  std::vector<engine::Ref<engine::ui::Graphic>> _graphics;
  bool _collected = false;
};

}  // namespace SvcModule
