#pragma once
// The cheat pad's "Solver" tab: the settings of a run (sheet name parts, level list,
// random selection, advance after a win, plays per level, move multiplier), Solve and
// Stop, and the game's speed. The form elements keep their values in the stored settings.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace platform {
class CheatPadInputField;
class CheatPadSliderField;
class CheatPadToggle;
}  // namespace platform

namespace devtools {

class SheetNameHandler;

class SolverView : public engine::Component {
 public:
  static constexpr const char* kJobNumberKey = "SolverJobNumber";

  engine::Ref<platform::CheatPadInputField> customLabel;
  engine::Ref<platform::CheatPadInputField> operatorName;
  engine::Ref<platform::CheatPadInputField> levels;
  engine::Ref<platform::CheatPadToggle> randomMode;
  engine::Ref<platform::CheatPadSliderField> randomModeCount;
  engine::Ref<platform::CheatPadToggle> advanceAfterWinning;
  engine::Ref<platform::CheatPadInputField> playCountText;
  engine::Ref<platform::CheatPadSliderField> allowedMoveMultiplier;
  engine::Ref<SheetNameHandler> sheetNameHandler;
  engine::Ref<engine::ui::Button> solveButton;
  engine::Ref<engine::ui::Button> stopButton;

  // The job number of the next run started here (1 when none is stored).
  static int32_t JobNumber();
  static void SetJobNumber(int32_t number);

  // Each time the tab is shown (and once its parts are wired, at its start).
  void Start() override { OnEnable(); }
  void OnEnable() override;
  void Refresh();
  void OnClickSolve();
  void OnClickStop();
  void OnChangedTimeScale(float timeScale);
};

}  // namespace devtools
