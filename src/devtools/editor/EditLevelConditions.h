#pragma once
// The level editor's settings panel: every value of a level that is not painted on the
// board (move limit, star scores, colour weights, missions, spawn rules, difficulties),
// and the panel's commands. A command only raises its event; the editor's scene handler
// listens and does the work, so a command nobody listens to does nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/foundation/core/AtomicEvent.h"

namespace devtools {

// One mission slot; a slot whose missionType is NONE (0) is empty.
struct MissionConditions {
  int32_t missionType = 0;  // MissionType: NONE, BLOCK, LAYER
  int32_t type = 0;         // the BlockType of a BLOCK mission, the LayerType of a LAYER one
  int32_t blockColor = 0;
  int32_t detailType = 0;
  int32_t missionCount = 0;
  int32_t blockLife = 0;
  bool operator==(const MissionConditions&) const = default;
};

// One spawn rule, passed through to the level's spawn rule unchanged.
struct SpawnConditions {
  int32_t blockType = 0;
  int32_t detailType = 0;
  int32_t blockColor = 0;
  int32_t blockLife = 0;
  int32_t max = 0;
  int32_t min = 0;
  int32_t spawnCount = 0;
  int32_t interval = 0;
  std::vector<int32_t> cols;
  bool operator==(const SpawnConditions&) const = default;
};

struct EditStarCount {
  int32_t star1 = 0;
  int32_t star2 = 0;
  int32_t star3 = 0;
  bool operator==(const EditStarCount&) const = default;
};

// One weight per colour, in colour order BLUE to ORANGE; pink and orange start unused.
struct EditRate {
  int32_t blue = 100;
  int32_t red = 100;
  int32_t pink = 0;
  int32_t yellow = 100;
  int32_t green = 100;
  int32_t orange = 0;

  std::vector<int32_t> ToArray() const { return {blue, red, pink, yellow, green, orange}; }
  // Takes entries 0 to 5; a shorter array leaves the rest as they are.
  void SetFrom(const std::vector<int32_t>& weights);
  bool operator==(const EditRate&) const = default;
};

class EditLevelConditions {
 public:
  static constexpr int32_t kDefaultTouch = 100;
  static constexpr size_t kMissionSlots = 4;

  std::string author;
  int32_t levelIndex = 1;   // the level number shown, counting from 1
  int32_t levelLength = 0;  // the number of level files at the last count
  int32_t touch = kDefaultTouch;
  EditStarCount starCount;
  EditRate rate;
  EditRate easyRate;
  std::array<MissionConditions, kMissionSlots> mission{};
  std::vector<SpawnConditions> spawn;
  int32_t magicpotType = 1;
  int32_t cobraType = 1;

  foundation::AtomicEvent<int32_t> OnLevelLoad;
  foundation::AtomicEvent<int32_t> OnDeleteLevel;
  foundation::AtomicEvent<int32_t, int32_t> OnChangeLevel;
  foundation::AtomicEvent<int32_t> OnNew;
  foundation::AtomicEvent<int32_t> OnAdd;
  foundation::AtomicEvent<int32_t> OnSaveLevel;
  foundation::AtomicEvent<> OnAutoMission;
  foundation::AtomicEvent<> OnSplit;
  foundation::AtomicEvent<> OnMerge;
  foundation::AtomicEvent<> OnAllLevelCheckMission;
  foundation::AtomicEvent<> OnLevelCheckMission;

  // Back to a blank level's values: 100 moves, no star scores, the default weights, four
  // empty mission slots, no spawn rule. Author, level number, count and difficulties stay.
  void Init();

  void LoadLevel(int32_t index);
  void ChangeLevel(int32_t index, int32_t index2);
  void DeleteLevel(int32_t index);
  // New and Add reset the panel first, when someone listens.
  void New(int32_t index);
  void Add(int32_t index);
  void SaveLevel(int32_t index);
  void Split();
  void Merge();
  void AutoMission();
  void AllLevelCheckMission();
  void LevelCheckMission();

  // The commands by name, for the panel's controls: "LoadLevel", "ChangeLevel", ...
  // `index2` is read by ChangeLevel only. False, with a console line, for an unknown name.
  bool Run(std::string_view command, int32_t index = 0, int32_t index2 = 0);
  static const std::vector<std::string_view>& CommandNames();
};

}  // namespace devtools
