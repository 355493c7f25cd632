#pragma once
// "EditScene", the level editor's screen: the board at the top with previews of the
// current selection under it, the settings panel (level number, move limit, star scores,
// missions and the commands) and the palette's 68 labelled buttons. The director reaches
// it by message name; the model behind it is EditSceneHandler.
//
// Keys while it shows: A saves the level and plays it, Z and X step the level number,
// Escape goes back to the title.
//
// EditScene.cpp builds the screen and runs it; EditSceneDetails.cpp builds and refreshes
// the details page.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/scene/IGameScene.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui
namespace board {
class BlockHandler;
class DirectionHandler;
class LayerHandler;
}  // namespace board

namespace devtools {

class EditSceneHandler;

class EditScene : public engine::Component, public scene::IGameScene {
 public:
  static constexpr const char* kName = "EditScene";
  static constexpr const char* kDataSetKey = "DataSet_1.3.21";

  // The member "EditScene" under the scenes' root, hidden until the director shows it.
  static EditScene* Build(engine::Object* scenes);
  // Builds the member under the game's scenes root when there is none yet; false when
  // the root does not exist.
  static bool Install();
  // Installs the member once the first scene has loaded; with `open` the editor then
  // opens as soon as the director has shown the title. The id is for LoadPhases::Unregister.
  static int RegisterStartup(bool open);

  engine::Ref<engine::Camera> cam;
  engine::Ref<EditSceneHandler> handler;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> setText;
  engine::Ref<engine::ui::Text> selectionText;
  engine::Ref<engine::ui::Text> missionText;
  // Moves, the three star scores, then the colour weights BLUE to ORANGE.
  std::array<engine::Ref<engine::ui::InputField>, 10> valueFields;
  engine::Ref<board::BlockHandler> currentBlock;
  engine::Ref<board::LayerHandler> currentLayer;
  engine::Ref<board::DirectionHandler> currentDirection;
  engine::Ref<engine::Object> blockPreviewParent;
  // Seconds since the last key command.
  float time = 0;

  // The details page over the palette: author, easier weights, the mission slots, the
  // spawn rules and the two difficulties. `spawnShown` is the rule its fields edit.
  engine::Ref<engine::ui::Toggle> detailsToggle;
  engine::Ref<engine::Object> details;
  engine::Ref<engine::ui::InputField> authorField;
  engine::Ref<engine::ui::InputField> colsField;
  engine::Ref<engine::ui::Text> spawnText;
  engine::Ref<engine::ui::Dropdown> magicpotDropdown;
  engine::Ref<engine::ui::Dropdown> cobraDropdown;
  std::array<std::array<engine::Ref<engine::ui::Toggle>, 3>, 4> missionKinds;
  int spawnShown = 0;

  void Awake() override;
  void Update() override;

  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape();
  void DoDataExchange() {}

  // The data-set switch: "A" and "B" trade places, any other set stays.
  void OnClickSetLabel();
  // A panel value typed into its field, numbered as valueFields.
  void OnEditValue(int field, const std::string& text);
  // Shows the model's level number, values, missions and selection.
  void Refresh();
  void RefreshPreviews();
  // A spawn rule's columns typed as whole numbers between commas.
  void OnEditCols(const std::string& text);

 private:
  // A whole number of 0 or more; anything else is logged and refused.
  static bool ParseWhole(const std::string& text, int32_t& v);
  using Target = std::function<int32_t*(EditSceneHandler&)>;
  struct BoundField {
    engine::Ref<engine::ui::InputField> field;
    Target target;  // none when the value it edits does not exist (no spawn rule)
  };
  // The steps that build the screen, in the order its parts are made.
  void BuildPreviews(engine::Object* member);
  void BuildTitleLine(engine::Object* ui);
  void BuildSettings(engine::Object* ui);
  void BuildValueField(engine::Object* ui, const std::string& name, engine::Vec2 size, engine::Vec2 at, int index);
  // The details page's steps, in EditSceneDetails.cpp.
  void BuildDetails(engine::Object* ui);
  engine::Object* BuildDetailsPage(engine::Object* ui);
  void BuildAuthor(engine::Object* p);
  void BuildEasyWeights(engine::Object* p);
  void BuildMissionSlots(engine::Object* p);
  void BuildMissionSlot(engine::Object* p, size_t slot);
  void BuildSpawnRules(engine::Object* p);
  void BuildSpawnButtons(engine::Object* p, float y);
  void BuildSpawnValues(engine::Object* p);
  void BuildDifficulties(engine::Object* p);
  void BindField(engine::Object* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, Target target);
  void RefreshDetails();
  void KeyCommands();
  std::vector<BoundField> bound_;
};

}  // namespace devtools
