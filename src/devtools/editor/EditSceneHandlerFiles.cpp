// The level editor's file commands: counting, reading and saving level files, and the
// panel's new, add, save and merge commands.
#include <vector>

#include "engine/core/Console.h"
#include "src/devtools/editor/EditSceneHandler.h"
#include "src/foundation/data/LevelPack.h"

namespace devtools {

void EditSceneHandler::LoadLevelLength() { conditions.levelLength = folder.Count(); }

void EditSceneHandler::LevelSelect(int32_t index) { level = folder.Read(index).level; }

bool EditSceneHandler::Save(int32_t index, const std::string& type, bool isNewLevel) {
  if (type != "insert" && type != "update" && type != "add") {
    engine::Console::LogError("Level editor: no save kind \"" + type + "\"; nothing was written");
    return false;
  }
  std::shared_ptr<Data::LevelData> saved = GetLevel();
  if (!isNewLevel) {
    if (!CheckVaild(*saved, true)) return false;
    // What the editor saves must also build into the game data.
    std::vector<std::string> errors;
    Data::LevelPack::Validate(*saved, folder.LevelPath(index), errors);
    if (!errors.empty()) {
      for (const auto& e : errors) engine::Console::LogError(e);
      engine::Console::LogError("Level editor: the level would not build; nothing was written");
      return false;
    }
  }
  saved->stage = index;
  const std::string text = LevelFolder::LevelText(*saved);
  if (type == "insert") return folder.Insert(index, conditions.levelLength, text);
  return folder.Write(index, text);
}

void EditSceneHandler::OnNew(int32_t index) {
  Init();
  if (!Save(index, "add", true)) return;
  LoadLevelLength();
  conditions.levelIndex = conditions.levelLength;
  LevelSelect(conditions.levelLength - 1);
  LoadLevel();
}

void EditSceneHandler::OnAdd(int32_t index) {
  Init();
  if (!Save(index, "insert", true)) return;
  LoadLevelLength();
  LevelSelect(index);
  LoadLevel();
}

void EditSceneHandler::OnSaveLevel(int32_t index) {
  const int32_t before = conditions.levelLength;
  if (!Save(index, before > 0 ? "update" : "add", false)) return;
  LoadLevelLength();
  LevelSelect(before > 0 ? index : 0);
  LoadLevel();
}

void EditSceneHandler::OnMerge() { folder.Merge(conditions.levelLength); }

bool EditSceneHandler::DeleteLevel(int32_t index) { return folder.Delete(index, conditions.levelLength); }

bool EditSceneHandler::ChangeLevel(int32_t index1, int32_t index2) { return folder.Swap(index1, index2); }

std::vector<std::shared_ptr<Data::LevelData>> EditSceneHandler::GetLevels() { return folder.ReadMerged(); }

}  // namespace devtools
