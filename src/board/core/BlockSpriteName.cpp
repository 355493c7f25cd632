#include "src/board/core/BlockSpriteName.h"

#include <array>

namespace board {
namespace {

template <size_t N>
std::string Lookup(const std::array<const char*, N>& table, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= N || !table[index]) return {};
  return table[index];
}

constexpr std::array<const char*, 7> kColorName = {"block_gray",   "block_blue",  "block_red",   "block_purple",
                                                   "block_yellow", "block_green", "block_orange"};
constexpr std::array<const char*, 7> kColorLetter = {"w", "b", "r", "p", "y", "g", "o"};
constexpr std::array<const char*, 11> kItemStem = {nullptr, "firerocket_col", "firerocket_row", "tntbomb", "cube",
                                                   nullptr, nullptr,          nullptr,          "cube",    "cube",
                                                   nullptr};
constexpr std::array<const char*, 8> kSinkerStem = {"treasure_crown",    "treasure_key",   "treasure_crown",
                                                    "treasure_key",      "treasure_pendant", "treasure_ring",
                                                    "treasure_pendant", "treasure_ring"};
constexpr std::array<const char*, 19> kBlockerStem = {
    "magicball", "stone", "lamp", "ice",   "timebomb", "brooch",    "magicpot",   nullptr,     "shell", "silvercup_tray",
    nullptr,     "stone", "pouch", "quartz", "harp",    "butterfly", "mirror_on", "mirror_off", "cobra"};
constexpr std::array<const char*, 1> kCombinationStem = {"chest"};

std::string Join(const std::string& a, const std::string& b) { return a.empty() || b.empty() ? std::string() : a + "_" + b; }

}  // namespace

std::string BlockSpriteName::ColorName(int32_t c) { return Lookup(kColorName, c); }
std::string BlockSpriteName::ColorLetter(int32_t c) { return Lookup(kColorLetter, c); }
std::string BlockSpriteName::ItemStem(int32_t i) { return Lookup(kItemStem, i); }
std::string BlockSpriteName::SinkerStem(int32_t s) { return Lookup(kSinkerStem, s); }
std::string BlockSpriteName::BlockerStem(int32_t b) { return Lookup(kBlockerStem, b); }
std::string BlockSpriteName::CombinationStem(int32_t c) { return Lookup(kCombinationStem, c); }

std::string BlockSpriteName::GetBlockName(const Data::BlockInfo& info) {
  const std::string letter = ColorLetter(info.blockColor);
  const std::string life = std::to_string(info.blockLife);
  switch (static_cast<BlockType>(info.blockType)) {
    case BlockType::NORMAL:
      return ColorName(info.blockColor);
    case BlockType::ITEM:
      switch (static_cast<BlockItem>(info.detailType)) {
        case BlockItem::POP: case BlockItem::EXTENDCOLROW: case BlockItem::EXTENDBOMB:
          return Join(ItemStem(info.detailType), letter);
        default:
          return ItemStem(info.detailType);
      }
    case BlockType::SINKER:
      return SinkerStem(info.detailType);
    case BlockType::BLOCKER: {
      const std::string stem = BlockerStem(info.detailType);
      switch (static_cast<BlockBlocker>(info.detailType)) {
        case BlockBlocker::MAGICBALL: case BlockBlocker::ICE: case BlockBlocker::CRYSTAL: case BlockBlocker::POUCH:
        case BlockBlocker::MIRRORON: case BlockBlocker::MIRROROFF:
          return stem;
        case BlockBlocker::STONESLAB: case BlockBlocker::LAMP: case BlockBlocker::BROOCH: case BlockBlocker::SHELL:
        case BlockBlocker::HARP: case BlockBlocker::COBRA:
          return Join(stem, life);
        case BlockBlocker::TIMEBOMB: case BlockBlocker::MAGICPOT:
          return Join(stem, letter);
        case BlockBlocker::COLORSTONESLAB: case BlockBlocker::QUARTZ: case BlockBlocker::BUTTERFLY:
          return Join(Join(stem, letter), life);
        case BlockBlocker::CHAMELEON:
          return ColorName(info.blockColor);
        default:
          return {};
      }
    }
    case BlockType::WATER:
      return letter.empty() ? std::string() : "potion_" + letter;
    case BlockType::COMBINATION:
      return Join(CombinationStem(info.detailType), life);
    case BlockType::EMPTYWATER:
      return "potion_e";
    default:
      return {};
  }
}

std::string BlockSpriteName::GetStateName(BlockItem state, const Data::BlockInfo& info) {
  const std::string color = ColorName(info.blockColor);
  switch (state) {
    case BlockItem::NONE: return color;
    case BlockItem::COL: return color + "_line";
    case BlockItem::BOMB: return color + "_bomb";
    case BlockItem::POP: return color + "_cube";
    default: return {};
  }
}

std::string BlockSpriteName::GetStateName(const Data::BlockInfo& info) { return "block_state_" + ColorLetter(info.blockColor); }

std::string BlockSpriteName::GetLayerName(const Data::LayerInfo& info) {
  switch (static_cast<LayerType>(info.layerType)) {
    case LayerType::BUBBLE: return "bubble";
    case LayerType::CAGE: return "cage";
    case LayerType::LOCK: return "trap02";
    case LayerType::UNLOCK: return "trap01";
    case LayerType::DUSTMAN: return "dustman";
    case LayerType::JAM: return "jam";
    default: return {};
  }
}

std::string BlockSpriteName::GetMissionName(const Data::MissionInfo& info) {
  switch (static_cast<MissionType>(info.missionType)) {
    case MissionType::LAYER: return GetLayerMissionName(info);
    case MissionType::BLOCK: return GetBlockMissionName(info);
    default: return {};
  }
}

std::string BlockSpriteName::GetLayerMissionName(const Data::MissionInfo& info) {
  switch (static_cast<LayerType>(info.type)) {
    case LayerType::BUBBLE: return "bubble";
    case LayerType::CAGE: return "cage";
    default: return {};
  }
}

std::string BlockSpriteName::GetBlockMissionName(const Data::MissionInfo& info) {
  const std::string letter = ColorLetter(info.blockColor);
  switch (static_cast<BlockType>(info.type)) {
    case BlockType::NORMAL:
      return ColorName(info.blockColor);
    case BlockType::ITEM:
      if (static_cast<BlockItem>(info.detailType) == BlockItem::POP) return Join("cube", letter);
      return ItemStem(info.detailType);
    case BlockType::SINKER:
      return SinkerStem(info.detailType);
    case BlockType::BLOCKER: {
      const std::string stem = BlockerStem(info.detailType);
      switch (static_cast<BlockBlocker>(info.detailType)) {
        case BlockBlocker::MAGICBALL: case BlockBlocker::ICE: return stem;
        case BlockBlocker::STONESLAB: case BlockBlocker::LAMP: case BlockBlocker::SHELL: return stem + "_0";
        case BlockBlocker::TIMEBOMB: case BlockBlocker::MAGICPOT: return Join(stem, letter);
        case BlockBlocker::BROOCH: return Join(stem, std::to_string(info.blockLife));
        case BlockBlocker::CHAMELEON: return ColorName(info.blockColor);
        case BlockBlocker::CRYSTAL: return "silvercup";
        case BlockBlocker::COLORSTONESLAB: { auto s = Join(stem, letter); return s.empty() ? s : s + "_0"; }
        case BlockBlocker::POUCH: return "goldbar";
        case BlockBlocker::QUARTZ: return Join(Join(stem, letter), std::to_string(info.blockLife));
        case BlockBlocker::HARP: case BlockBlocker::BUTTERFLY: return stem + "_m";
        case BlockBlocker::MIRROROFF: return "mirror_m";
        default: return {};
      }
    }
    case BlockType::WATER:
      return letter.empty() ? std::string() : "potion_" + letter;
    case BlockType::COMBINATION:
      return CombinationStem(info.detailType);
    case BlockType::EMPTYWATER:
      return "potion_e";
    default:
      return {};
  }
}

}  // namespace board
