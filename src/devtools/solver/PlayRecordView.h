#pragma once
// The cheat pad's "PlayRecord" tab: a sheet name and Start / Stop of the play recorder.
// The name can be changed only while nothing is being recorded.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace devtools {

class PlayRecordView : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "pool/PlayRecordView";

  engine::Ref<engine::ui::InputField> sheetName;
  engine::Ref<engine::ui::Button> startButton;
  engine::Ref<engine::ui::Button> stopButton;

  // Registers the tab's view template (over the cheat pad's empty one).
  static void RegisterTemplate();
  // The name a recording gets unless changed: the product name without blanks and today's date.
  static std::string DefaultSheetName();

  void OnEnable() override;
  void OnClickStartRecord();
  void OnClickStopRecord();

 private:
  void RefreshEditable();
};

}  // namespace devtools
