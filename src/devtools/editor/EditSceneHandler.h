#pragma once
// The level editor's working model behind its scene: the board painter, the settings
// panel, the palette, the level files and the checks, and the commands that join them.
// The scene is a view over it: it places the board and the previews, maps its buttons to
// the palette operations and the panel's commands, and calls Enter and Leave.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/devtools/editor/EditCtrl.h"
#include "src/devtools/editor/EditLevelConditions.h"
#include "src/devtools/editor/EditPalette.h"
#include "src/devtools/editor/LevelCheck.h"
#include "src/devtools/editor/LevelFolder.h"
#include "src/foundation/data/LevelData.h"

namespace engine {
class TextMesh;
}

namespace devtools {

class EditSceneHandler : public engine::Component {
 public:
  engine::Ref<EditCtrl> editCtrl;
  EditLevelConditions conditions;
  EditPalette palette;
  LevelFolder folder;
  // The record last read from a level file.
  std::shared_ptr<Data::LevelData> level = std::make_shared<Data::LevelData>();
  // Shows the current level number when set.
  engine::Ref<engine::TextMesh> levelText;

  // Makes the painter (a child object) when none is set.
  void Awake() override;
  void OnDestroy() override;

  // The editor's side of entering its scene: the edit flag, a 9 by 9 board of unit
  // cells, fresh palette previews, the panel's commands connected, the level files
  // counted and the panel's level loaded. Leaving disconnects them and clears the board.
  void Enter();
  void Leave();
  void Subscribe();
  void Unsubscribe();

  // ---- board and panel ----
  // Clears the board and resets the panel.
  void Init();
  void InitFull();
  // Shows `level` on the board and the panel.
  void LoadLevel();
  // A new record of what the board and the panel show.
  std::shared_ptr<Data::LevelData> GetLevel() const;
  // The panel's load command: the level of number `index` (counting from 1), when that
  // file was counted.
  void OnLevelLoad(int32_t index);

  // ---- files ----
  void LoadLevelLength();
  void LevelSelect(int32_t index);
  // Builds the level and writes it as file `index`; `type` is "insert" (the files from
  // `index` on move up first), "update" or "add". Unless `isNewLevel`, the level must
  // pass the validity check and the data tool's content rules first. False when nothing
  // was written.
  bool Save(int32_t index, const std::string& type, bool isNewLevel);
  void OnNew(int32_t index);
  void OnAdd(int32_t index);
  void OnSaveLevel(int32_t index);
  void OnMerge();
  bool DeleteLevel(int32_t index);
  bool ChangeLevel(int32_t index1, int32_t index2);
  std::vector<std::shared_ptr<Data::LevelData>> GetLevels();
  // Commands the panel offers that do nothing here.
  void OnDeleteLevel(int32_t index);
  void OnChangeLevel(int32_t index, int32_t index2);
  void OnSplit();
  void OnLevelCheckMission();
  void OnAllLevelCheckMission();

  // ---- checks and missions ----
  bool CheckVaild(const Data::LevelData& level, bool isSaveCheck) const;
  // Checks every counted level file; true when all pass.
  bool OnClickCheckVaild();
  // Fills the panel's mission slots with the board's targets.
  void OnAutoMission();
  bool LevelCheckMission(const Data::LevelData& saveLevel) const;

 private:
  engine::Routine CoAllLevelCheckMission();
  std::array<int, 11> tokens_{};
  bool subscribed_ = false;
};

}  // namespace devtools
