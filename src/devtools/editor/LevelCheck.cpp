#include "src/devtools/editor/LevelCheck.h"

#include "engine/core/Console.h"
#include "src/board/core/BoardTypes.h"

namespace devtools {

using board::BlockBlocker;
using board::BlockSinker;
using board::BlockType;
using board::LayerType;

namespace {

constexpr size_t kCells = 81;
constexpr size_t kColours = 6;

template <class E>
constexpr int32_t I(E e) {
  return static_cast<int32_t>(e);
}

template <class T>
void CheckSize(std::vector<std::string>& out, const char* name, const std::optional<std::vector<T>>& array,
               size_t size) {
  if (!array) out.push_back(std::string(name) + " is missing");
  else if (array->size() != size)
    out.push_back(std::string(name) + " has " + std::to_string(array->size()) + " entries, expected " +
                  std::to_string(size));
}

// A sinker on the board must leave the way the board flows.
bool SinkerFits(int32_t detailType, bool flowsUp) {
  return !(flowsUp ? LevelCheck::IsDownSinker(detailType) : LevelCheck::IsUpSinker(detailType));
}

}  // namespace

std::vector<std::string> LevelCheck::MissingParts(const Data::LevelData& level) {
  std::vector<std::string> out;
  CheckSize(out, "layerInfo", level.layerInfo, kCells);
  CheckSize(out, "blockInfo", level.blockInfo, kCells);
  CheckSize(out, "directionInfo", level.directionInfo, kCells);
  CheckSize(out, "rate", level.rate, kColours);
  CheckSize(out, "easyRate", level.easyRate, kColours);
  return out;
}

bool LevelCheck::IsDownSinker(int32_t d) {
  return d == I(BlockSinker::CROWN_DOWN) || d == I(BlockSinker::KEY_DOWN) || d == I(BlockSinker::PENDANT_DOWN) ||
         d == I(BlockSinker::RING_DOWN);
}

bool LevelCheck::IsUpSinker(int32_t d) {
  return d == I(BlockSinker::CROWN_UP) || d == I(BlockSinker::KEY_UP) || d == I(BlockSinker::PENDANT_UP) ||
         d == I(BlockSinker::RING_UP);
}

bool LevelCheck::CheckVaild(const Data::LevelData& level, bool isSaveCheck) {
  int findings = 0;
  auto log = [&](const std::string& message) {
    ++findings;
    engine::Console::Log(isSaveCheck ? message : message + " : " + std::to_string(level.stage + 1));
  };
  // Without its arrays a record cannot be checked, and is no valid level.
  const auto missing = MissingParts(level);
  for (const auto& part : missing) log("Level Not Vaild (" + part + ")");
  if (!missing.empty()) return false;

  const auto& blocks = *level.blockInfo;
  const auto& directions = *level.directionInfo;
  const auto& rate = *level.rate;
  const auto& easyRate = *level.easyRate;
  auto at = [](int32_t x, int32_t y) { return static_cast<size_t>(y + 9 * x); };

  for (int32_t y = 0; y < 9; ++y) {
    const int32_t reference = directions[at(0, y)].directionType;
    for (int32_t x = 0; x < 9; ++x)
      if (directions[at(x, y)].directionType != reference) log("Direction Not Vaild");
  }

  for (const auto& b : blocks) {
    if (b.blockColor <= 0) continue;
    const size_t c = static_cast<size_t>(b.blockColor - 1);
    // A colour past the last one has no weight at all.
    if (c >= kColours || rate[c] < 1 || easyRate[c] < 1) log("Color Not Vaild");
  }

  int randomNormals = 0;
  for (const auto& b : blocks)
    if (b.blockType == I(BlockType::NORMAL) && b.blockColor == I(board::BlockColor::RANDOM)) ++randomNormals;
  if (randomNormals < 3) log("Booster Not Vaild");

  bool flowsUp = false;
  bool emptyWater = false;
  for (const auto& d : directions) flowsUp |= d.directionType == I(board::DirectionType::UP);
  for (const auto& b : blocks) emptyWater |= b.blockType == I(BlockType::EMPTYWATER);
  if (level.spawnInfo)
    for (const auto& s : *level.spawnInfo) {
      flowsUp |= s.blockType == I(BlockType::WATER);
      emptyWater |= s.blockType == I(BlockType::EMPTYWATER);
    }
  if (emptyWater) flowsUp = false;

  for (const auto& b : blocks)
    if (b.blockType == I(BlockType::SINKER) && !SinkerFits(b.detailType, flowsUp)) log("Sinker Not Vaild");

  if (level.missionInfo)
    for (const auto& m : *level.missionInfo)
      if (m.missionType == I(board::MissionType::BLOCK) && m.type == I(BlockType::SINKER) &&
          !SinkerFits(m.detailType, flowsUp))
        log("Sinker Not Vaild");

  if (level.spawnInfo)
    for (const auto& s : *level.spawnInfo) {
      if (s.blockType == I(BlockType::NONE)) log("Spawn Not Vaild (EX: NONE)");
      else if (s.blockType == I(BlockType::SINKER) && !SinkerFits(s.detailType, flowsUp)) log("Sinker Not Vaild");
    }
  return findings == 0;
}

bool LevelCheck::IsLayerMission(int32_t type) { return type == I(LayerType::BUBBLE); }

bool LevelCheck::IsBlockTypeMission(int32_t type, int32_t detailTye) {
  if (type == I(BlockType::SINKER)) return true;
  if (type != I(BlockType::BLOCKER)) return false;
  switch (static_cast<BlockBlocker>(detailTye)) {
    case BlockBlocker::MAGICBALL: case BlockBlocker::STONESLAB: case BlockBlocker::LAMP: case BlockBlocker::BROOCH:
    case BlockBlocker::MAGICPOT: case BlockBlocker::SHELL: case BlockBlocker::CRYSTAL:
    case BlockBlocker::COLORSTONESLAB: case BlockBlocker::POUCH: case BlockBlocker::QUARTZ: case BlockBlocker::HARP:
    case BlockBlocker::BUTTERFLY: case BlockBlocker::MIRRORON: case BlockBlocker::MIRROROFF:
      return true;
    default:
      return false;
  }
}

int32_t LevelCheck::MissionCount(const Data::BlockInfo& b) {
  // A crystal takes one hit per life and one more to break.
  if (b.blockType == I(BlockType::BLOCKER) && b.detailType == I(BlockBlocker::CRYSTAL)) return b.blockLife + 1;
  return 1;
}

bool LevelCheck::IsCheckMissionValid(int32_t detailTye) { return detailTye != I(BlockBlocker::POUCH); }

void LevelCheck::AutoMission(const Data::LevelData& saveLevel, MissionTargets& t) {
  if (saveLevel.layerInfo)
    for (const auto& layer : *saveLevel.layerInfo) {
      if (!IsLayerMission(layer.layerType)) continue;
      size_t k = 0;
      while (k < t.layerTypes.size() && t.layerTypes[k] != layer.layerType) ++k;
      if (k == t.layerTypes.size()) {
        t.layerTypes.push_back(layer.layerType);
        t.layerMissionCounts.push_back(1);
      } else {
        ++t.layerMissionCounts[k];
      }
    }
  if (!saveLevel.blockInfo) return;
  for (const auto& b : *saveLevel.blockInfo) {
    if (!IsBlockTypeMission(b.blockType, b.detailType)) continue;
    const bool blocker = b.blockType == I(BlockType::BLOCKER);
    // Mirrors turn on and off as they are played: one kind. Brooches of another life
    // are another kind. The colour plays no part.
    const int32_t detail = blocker && b.detailType == I(BlockBlocker::MIRRORON) ? I(BlockBlocker::MIRROROFF) : b.detailType;
    const bool byLife = blocker && detail == I(BlockBlocker::BROOCH);
    size_t k = 0;
    while (k < t.blockTypes.size() && !(t.blockTypes[k] == b.blockType && t.blockDetailTypes[k] == detail &&
                                        (!byLife || t.blockLifes[k] == b.blockLife)))
      ++k;
    if (k == t.blockTypes.size()) {
      t.blockTypes.push_back(b.blockType);
      t.blockDetailTypes.push_back(detail);
      t.blockMissionCounts.push_back(MissionCount(b));
      t.blockLifes.push_back(b.blockLife);
    } else {
      t.blockMissionCounts[k] += MissionCount(b);
    }
  }
}

bool LevelCheck::LevelCheckMission(const Data::LevelData& saveLevel,
                                   const std::array<MissionConditions, EditLevelConditions::kMissionSlots>& missions) {
  MissionTargets t;
  AutoMission(saveLevel, t);
  for (const MissionConditions& m : missions) {
    if (m.missionType == I(board::MissionType::BLOCK) && IsCheckMissionValid(m.detailType)) {
      if (t.blockTypes.empty()) return false;
      // Detail 5 is the brooch among blockers (and the ring among sinkers): its life counts.
      const bool byLife = m.detailType == I(BlockBlocker::BROOCH);
      std::optional<size_t> match;
      for (size_t k = 0; k < t.blockTypes.size(); ++k)
        if (t.blockTypes[k] == m.type && t.blockDetailTypes[k] == m.detailType &&
            (!byLife || t.blockLifes[k] == m.blockLife))
          match = k;
      if (!match || t.blockMissionCounts[*match] < m.missionCount) return false;
    } else if (m.missionType == I(board::MissionType::LAYER)) {
      size_t k = 0;
      while (k < t.layerTypes.size() && t.layerTypes[k] != m.type) ++k;
      if (k == t.layerTypes.size() || t.layerMissionCounts[k] < m.missionCount) return false;
    }
  }
  return true;
}

}  // namespace devtools
