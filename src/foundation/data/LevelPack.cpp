#include "src/foundation/data/LevelPack.h"

#include <algorithm>
#include <limits>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "src/foundation/core/JsonReader.h"
#include "src/foundation/data/DataBuilder.h"
#include "src/foundation/data/DataTreeJson.h"
#include "src/foundation/data/JsonTextWriter.h"

namespace Data {

namespace fs = std::filesystem;
using foundation::FieldError;
using foundation::Json;

namespace {

constexpr int kCells = 81;

// Parses a JSON file; on failure appends "<file>: line L, column C: <reason>".
bool ParseFile(const std::string& file, Json& out, std::vector<std::string>& errors) {
  std::string text, error;
  if (!LevelPack::ReadFile(file, text, error)) {
    errors.push_back(error);
    return false;
  }
  try {
    out = foundation::JsonReader::Parse(text);
    return true;
  } catch (const foundation::JsonReadError& e) {
    errors.push_back(file + ": " + e.what());
    return false;
  }
}

void CheckRange(std::vector<std::string>& errors, const std::string& where, const std::string& field, int value,
                int lo, int hi) {
  if (value < lo || value > hi)
    errors.push_back(where + ": " + field + " is " + std::to_string(value) + ", expected " + std::to_string(lo) +
                     " to " + std::to_string(hi));
}

void CheckWeights(std::vector<std::string>& errors, const std::string& where, const char* name,
                  const std::optional<std::vector<int32_t>>& weights, bool required) {
  if (!weights) {
    if (required) errors.push_back(where + ": " + name + " is missing (6 colour weights)");
    return;
  }
  if (weights->size() != 6) {
    errors.push_back(where + ": " + name + " has " + std::to_string(weights->size()) + " entries, expected 6");
    return;
  }
  long long sum = 0;
  for (size_t i = 0; i < 6; ++i) {
    if ((*weights)[i] < 0) errors.push_back(where + ": " + name + "[" + std::to_string(i) + "] is negative");
    sum += (*weights)[i];
  }
  if (sum <= 0) errors.push_back(where + ": " + name + " has no positive weight");
}

// The detail kinds each block kind has: items, sinkers, blockers and chests name theirs,
// every other kind has none (0).
int MaxDetail(int32_t blockType) {
  switch (blockType) {
    case 2: return 10;  // BlockItem: COL 1 to BIGPOP 10
    case 3: return 7;   // BlockSinker: CROWN_DOWN 0 to RING_UP 7
    case 4: return 18;  // BlockBlocker: MAGICBALL 0 to COBRA 18
    case 6: return 0;   // BlockCombination: TREASURECHEST 0
    default: return 0;
  }
}

// Blockers count hits or turns down and chests count their pieces; no other kind has a
// life. A starting count is never negative.
int MaxLife(int32_t blockType) {
  return blockType == 4 || blockType == 6 ? std::numeric_limits<int32_t>::max() : 0;
}

// Kind, colour, detail and life of one block (a cell's, a spawn rule's).
void CheckBlock(std::vector<std::string>& errors, const std::string& where, const std::string& field, int32_t type,
                int32_t color, int32_t detail, int32_t life, int minType) {
  CheckRange(errors, where, field + ".blockType", type, minType, 7);
  CheckRange(errors, where, field + ".blockColor", color, 0, 6);
  if (type < minType || type > 7) return;
  CheckRange(errors, where, field + ".detailType", detail, 0, MaxDetail(type));
  CheckRange(errors, where, field + ".blockLife", life, 0, MaxLife(type));
}

const std::set<std::string>& AchievementTargets() {
  static const std::set<std::string> targets = {"star",     "3stars", "firerocket", "bomb", "cube",
                                                "treasure", "potion", "shuffler",   "fail"};
  return targets;
}

}  // namespace

std::string LevelPack::LevelFileName(int index) { return std::to_string(index) + ".txt"; }

std::optional<int> LevelPack::LevelFileIndex(const std::string& fileName) {
  constexpr size_t kMaxDigits = 9;  // stays within int
  const size_t digits = fileName.size() >= 4 ? fileName.size() - 4 : 0;
  if (digits == 0 || digits > kMaxDigits || fileName.compare(digits, 4, ".txt") != 0) return std::nullopt;
  if (digits > 1 && fileName[0] == '0') return std::nullopt;  // "07.txt" is not level 7's name
  int index = 0;
  for (size_t i = 0; i < digits; ++i) {
    if (fileName[i] < '0' || fileName[i] > '9') return std::nullopt;
    index = index * 10 + (fileName[i] - '0');
  }
  return index;
}

bool LevelPack::ReadFile(const std::string& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) {
    error = path + ": cannot read (" + ec.message() + ")";
    return false;
  }
  if (size > DataBuilder::MaxResourceBytes) {
    error = path + ": " + std::to_string(size) + " bytes is too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

void LevelPack::Validate(const LevelData& v, const std::string& where, std::vector<std::string>& errors) {
  if (v.touchLimit <= 0) errors.push_back(where + ": touchLimit must be positive");
  if (!v.starCondition || v.starCondition->size() != 3) {
    errors.push_back(where + ": starCondition needs 3 score thresholds");
  } else {
    const auto& s = *v.starCondition;
    // Equal thresholds would give two stars for one score.
    if (s[0] <= 0 || s[0] >= s[1] || s[1] >= s[2])
      errors.push_back(where + ": starCondition must be positive and rising (" + std::to_string(s[0]) + ", " +
                       std::to_string(s[1]) + ", " + std::to_string(s[2]) + ")");
  }
  auto cells = [&](const char* name, size_t size, bool present, bool required) {
    if (!present) {
      if (required) errors.push_back(where + ": " + name + " is missing (81 cells)");
      return false;
    }
    if (size != kCells) {
      errors.push_back(where + ": " + name + " has " + std::to_string(size) + " entries, expected 81");
      return false;
    }
    return true;
  };
  const bool layersOk = cells("layerInfo", v.layerInfo ? v.layerInfo->size() : 0, v.layerInfo.has_value(), true);
  const bool blocksOk = cells("blockInfo", v.blockInfo ? v.blockInfo->size() : 0, v.blockInfo.has_value(), true);
  cells("directionInfo", v.directionInfo ? v.directionInfo->size() : 0, v.directionInfo.has_value(), false);
  int boardCells = 0;
  bool neighbours = false;
  // Cell (x, y) lies at y + 9x: its upper neighbour is the next entry, its right one 9 on.
  auto onBoard = [&](int i) { return (*v.layerInfo)[static_cast<size_t>(i)].layerType != 3; };
  for (int i = 0; layersOk && i < kCells; ++i) {
    const int layer = (*v.layerInfo)[i].layerType;
    CheckRange(errors, where, "layerInfo[" + std::to_string(i) + "].layerType", layer, 0, 7);
    if (layer == 3) {
      if (blocksOk && (*v.blockInfo)[i].blockType != 0)
        errors.push_back(where + ": blockInfo[" + std::to_string(i) + "] holds a block on a cell that is not on the board");
      continue;
    }
    ++boardCells;
    neighbours = neighbours || (i % 9 < 8 && onBoard(i + 1)) || (i + 9 < kCells && onBoard(i + 9));
  }
  // No group can form without two cells side by side, so such a level could never be played.
  if (layersOk && boardCells == 0) errors.push_back(where + ": layerInfo: no cell is part of the board");
  else if (layersOk && !neighbours) errors.push_back(where + ": layerInfo: no two board cells are neighbours");
  for (int i = 0; blocksOk && i < kCells; ++i) {
    const auto& b = (*v.blockInfo)[i];
    CheckBlock(errors, where, "blockInfo[" + std::to_string(i) + "]", b.blockType, b.blockColor, b.detailType,
               b.blockLife, 0);
  }
  if (v.directionInfo)
    for (size_t i = 0; i < v.directionInfo->size(); ++i)
      CheckRange(errors, where, "directionInfo[" + std::to_string(i) + "].directionType",
                 (*v.directionInfo)[i].directionType, 0, 1);
  if (!v.missionInfo || v.missionInfo->empty()) {
    errors.push_back(where + ": missionInfo needs at least one mission");
  } else {
    if (v.missionInfo->size() > 4) errors.push_back(where + ": missionInfo has more than the 4 missions shown");
    for (size_t i = 0; i < v.missionInfo->size(); ++i) {
      const auto& m = (*v.missionInfo)[i];
      const std::string f = "missionInfo[" + std::to_string(i) + "]";
      CheckRange(errors, where, f + ".missionType", m.missionType, 1, 2);
      CheckRange(errors, where, f + ".type", m.type, 1, 7);  // a block kind or a layer kind, never NONE
      CheckRange(errors, where, f + ".blockColor", m.blockColor, 0, 6);
      if (m.missionType == 1 && m.type >= 1 && m.type <= 7)
        CheckRange(errors, where, f + ".detailType", m.detailType, 0, MaxDetail(m.type));
      if (m.blockLife < 0) errors.push_back(where + ": " + f + ".blockLife must not be negative");
      if (m.missionCount <= 0) errors.push_back(where + ": " + f + ".missionCount must be positive");
    }
  }
  if (v.spawnInfo)
    for (size_t i = 0; i < v.spawnInfo->size(); ++i) {
      const auto& s = (*v.spawnInfo)[i];
      const std::string f = "spawnInfo[" + std::to_string(i) + "]";
      CheckBlock(errors, where, f, s.blockType, s.blockColor, s.detailType, s.blockLife, 1);
      if (s.max <= 0 || s.spawnCount <= 0 || s.interval < 0 || s.min < 0 || s.min > s.max)
        errors.push_back(where + ": " + f + " needs max > 0, spawnCount > 0, interval >= 0 and 0 <= min <= max");
      if (s.cols)  // none or empty: every column
        for (int c : *s.cols) CheckRange(errors, where, f + ".cols", c, 0, 8);
    }
  CheckWeights(errors, where, "rate", v.rate, true);
  CheckWeights(errors, where, "easyRate", v.easyRate, false);
  CheckRange(errors, where, "magicpotType", v.magicpotType, 0, 2);
  CheckRange(errors, where, "cobraType", v.cobraType, 0, 2);
}

void LevelPack::ValidateAchievements(const std::vector<std::shared_ptr<Achievement>>& list, const std::string& file,
                                     std::vector<std::string>& errors) {
  std::map<std::string, size_t> byName, byServiceId;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& a = list[i];
    std::string where = file + ": achievement " + std::to_string(i);
    if (!a) {
      errors.push_back(where + " is null");
      continue;
    }
    if (!a->name || a->name->empty()) {
      errors.push_back(where + ": name is missing (it forms the achievement's stored key)");
    } else {
      where += " (" + *a->name + ")";
      auto [it, fresh] = byName.emplace(*a->name, i);
      if (!fresh)
        errors.push_back(where + ": name is already used by achievement " + std::to_string(it->second) +
                         " (both would share one stored key)");
    }
    if (!a->successtarget || !AchievementTargets().count(*a->successtarget))
      errors.push_back(where + ": successtarget " +
                       (a->successtarget ? "\"" + *a->successtarget + "\"" : std::string("(missing)")) +
                       " is none of star, 3stars, firerocket, bomb, cube, treasure, potion, shuffler, fail");
    // Two achievements on one game-services id would report each other's success.
    if (a->achievementkey && !a->achievementkey->empty()) {
      auto [it, fresh] = byServiceId.emplace(*a->achievementkey, i);
      if (!fresh)
        errors.push_back(where + ": achievementkey \"" + *a->achievementkey + "\" is already used by achievement " +
                         std::to_string(it->second));
    }
    if (a->successcount < 0) errors.push_back(where + ": successcount must not be negative");
    if (a->reward < 0) errors.push_back(where + ": reward must not be negative");
  }
}

std::shared_ptr<LevelData> LevelPack::ReadLevelText(const std::string& text, const std::string& name,
                                                   std::vector<std::string>& errors) {
  Json json;
  try {
    json = foundation::JsonReader::Parse(text);
  } catch (const foundation::JsonReadError& e) {
    errors.push_back(name + ": " + e.what());
    return nullptr;
  }
  try {
    return DataTreeJson::LevelFromJson(json);
  } catch (const FieldError& e) {
    std::string level;
    if (json.is_object() && json.contains("stage") && json["stage"].is_number_integer())
      level = "level " + json["stage"].dump() + ": ";
    errors.push_back(name + ": " + level + (e.path().empty() ? "" : e.path() + ": ") + e.reason());
    return nullptr;
  }
}

std::shared_ptr<LevelData> LevelPack::ReadLevelFile(const std::string& file, std::vector<std::string>& errors) {
  std::string text, error;
  if (!ReadFile(file, text, error)) {
    errors.push_back(error);
    return nullptr;
  }
  return ReadLevelText(text, file, errors);
}

std::shared_ptr<Root> LevelPack::ReadSource(const std::string& path, std::vector<std::string>& errors) {
  std::error_code ec;
  const size_t before = errors.size();
  if (fs::is_regular_file(path, ec)) {
    Json json;
    if (!ParseFile(path, json, errors)) return nullptr;
    try {
      auto root = DataTreeJson::FromJson(json);
      if (root->levelData)
        for (size_t i = 0; i < root->levelData->size(); ++i) {
          const auto& level = (*root->levelData)[i];
          if (!level) errors.push_back(path + ": levelData[" + std::to_string(i) + "] is null");
          else Validate(*level, path + ": level " + std::to_string(level->stage), errors);
        }
      if (root->achievements) ValidateAchievements(*root->achievements, path, errors);
      return errors.size() == before ? root : nullptr;
    } catch (const FieldError& e) {
      errors.push_back(path + ": " + e.what());
      return nullptr;
    }
  }
  if (!fs::is_directory(path, ec)) {
    errors.push_back(path + ": no such folder or file");
    return nullptr;
  }
  // Level files are "0.txt", "1.txt", ... (the level editor's layout); the file's number
  // is the level's place, whatever stage the record inside still carries from before a
  // renumbering. Anything else in the folder (the editor's merged file, a leftover
  // temporary of an interrupted write) is not a level.
  std::map<int, fs::path> levelFiles;
  std::optional<fs::path> achievementsFile;
  for (const auto& entry : fs::directory_iterator(path, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name == "achievements.json") achievementsFile = entry.path();
    else if (auto index = LevelFileIndex(name)) levelFiles.emplace(*index, entry.path());
  }
  if (ec) errors.push_back(path + ": cannot list the folder (" + ec.message() + ")");
  auto root = std::make_shared<Root>();
  if (achievementsFile) {
    const std::string name = achievementsFile->string();
    Json json;
    if (ParseFile(name, json, errors)) {
      try {
        auto tree = DataTreeJson::FromJson(Json{{"achievements", std::move(json)}});
        root->achievements = std::move(tree->achievements);
        if (root->achievements) ValidateAchievements(*root->achievements, name, errors);
      } catch (const FieldError& e) {
        errors.push_back(name + ": " + e.what());
      }
    }
  }
  if (levelFiles.empty() && errors.size() == before)
    errors.push_back(path + ": no level files (0.txt, 1.txt, ...)");
  std::vector<std::shared_ptr<LevelData>> levels;
  int expected = 0;
  for (const auto& [index, file] : levelFiles) {
    const std::string name = file.string();
    if (index != expected) {
      errors.push_back(name + ": level " + std::to_string(index) + ": level files must be numbered 0, 1, 2... " +
                       "without gaps; " + LevelFileName(expected) + " is missing");
      break;
    }
    ++expected;
    auto level = ReadLevelFile(name, errors);
    if (!level) continue;
    level->stage = index;
    Validate(*level, name + ": level " + std::to_string(index), errors);
    levels.push_back(std::move(level));
  }
  if (errors.size() != before) return nullptr;
  root->levelData = std::move(levels);
  return root;
}

bool LevelPack::Build(const std::string& path, std::string& bytes, std::vector<std::string>& errors) {
  auto root = ReadSource(path, errors);
  if (!root) return false;
  DataTreeJson::AssignKeys(*root);
  std::string error;
  if (!DataBuilder::Serialize(*root, bytes, DataBuilder::WriteMode::Present, &error)) {
    errors.push_back(path + ": " + error);
    return false;
  }
  return true;
}

bool LevelPack::Dump(const std::string& bytes, std::string& json, std::string& error,
                     std::vector<std::string>* invalidTexts) {
  // One record at a time: each is written out and dropped as soon as it is read, so a
  // resource of millions of small levels never becomes a tree in memory.
  const LevelData freshLevel;
  const Achievement freshAchievement;
  std::string levels, achievements;
  foundation::JsonTextWriter levelsOut(levels, 1), achievementsOut(achievements, 1);
  bool anyLevel = false, anyAchievement = false;
  DataBuilder::Sinks sinks;
  sinks.level = [&](const LevelData& level) {
    if (!anyLevel) levelsOut.BeginArray();
    anyLevel = true;
    WriteJsonText(levelsOut, level, &freshLevel);
  };
  sinks.achievement = [&](const Achievement& achievement) {
    if (!anyAchievement) achievementsOut.BeginArray();
    anyAchievement = true;
    WriteJsonText(achievementsOut, achievement, &freshAchievement);
  };
  DataBuilder builder;
  auto root =
      builder.DeserializeEach(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sinks, &error);
  if (!root) return false;
  if (anyLevel) levelsOut.EndArray();
  if (anyAchievement) achievementsOut.EndArray();
  auto array = [](bool any, const std::string& text) {
    return [any, &text](foundation::JsonTextWriter& w) {
      if (any) w.Raw(text);
      else w.Null();
    };
  };
  json.clear();
  foundation::JsonTextWriter out(json);
  DataTreeJson::WriteRoot(out, *root, array(anyLevel, levels), array(anyAchievement, achievements),
                          DataTreeJson::Members::Changed);
  if (invalidTexts) *invalidTexts = builder.InvalidTexts();
  return true;
}

}  // namespace Data
