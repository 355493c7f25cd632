#pragma once
// The sheet name the Solver tab's rows go to: "<date>#<job>&<label>@<operator>", composed
// from the tab's fields as they are typed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace platform {
class CheatPadInputField;
}

namespace devtools {

class SheetNameHandler : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> sheetName;  // shows the composed name
  engine::Ref<engine::ui::InputField> date;
  engine::Ref<engine::ui::InputField> jobNumber;
  engine::Ref<platform::CheatPadInputField> customLabel;
  engine::Ref<platform::CheatPadInputField> operatorName;

  void Start() override;  // the date field gets today's date
  void OnEnable() override;

  std::string GetSheetName() const;
  void OnEndEdit() { Compose(); }
  // Stores a typed whole number as the job number; any other text leaves it.
  void OnEndEditJobNumber();
  void Compose();
};

}  // namespace devtools
