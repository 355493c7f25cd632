#pragma once
// What a board cell can hold and how a play ends. Level data stores these as 32-bit
// integers, so every value is fixed: never renumber.
#include <cstdint>

namespace board {

enum class MapMAX : int32_t { HEIGHT = 9, WIDTH = 9 };

enum class BlockType : int32_t {
  NONE = 0, NORMAL = 1, ITEM = 2, SINKER = 3, BLOCKER = 4, WATER = 5, COMBINATION = 6, EMPTYWATER = 7
};

enum class BlockColor : int32_t { RANDOM = 0, BLUE = 1, RED = 2, PINK = 3, YELLOW = 4, GREEN = 5, ORANGE = 6 };

enum class LayerType : int32_t {
  NONE = 0, BUBBLE = 1, CAGE = 2, EMPTY = 3, LOCK = 4, UNLOCK = 5, DUSTMAN = 6, JAM = 7
};

enum class BlockItem : int32_t {
  NONE = 0, COL = 1, ROW = 2, BOMB = 3, POP = 4, COLROW = 5, BIGCOLROW = 6, BIGBOMB = 7,
  EXTENDCOLROW = 8, EXTENDBOMB = 9, BIGPOP = 10
};

enum class BlockBlocker : int32_t {
  MAGICBALL = 0, STONESLAB = 1, LAMP = 2, ICE = 3, TIMEBOMB = 4, BROOCH = 5, MAGICPOT = 6, CHAMELEON = 7,
  SHELL = 8, CRYSTAL = 9, CRYSTALNEIGHBOR = 10, COLORSTONESLAB = 11, POUCH = 12, QUARTZ = 13, HARP = 14,
  BUTTERFLY = 15, MIRRORON = 16, MIRROROFF = 17, COBRA = 18
};

enum class BlockSinker : int32_t {
  CROWN_DOWN = 0, KEY_DOWN = 1, CROWN_UP = 2, KEY_UP = 3, PENDANT_DOWN = 4, RING_DOWN = 5, PENDANT_UP = 6,
  RING_UP = 7
};

enum class BlockSinkerDirection : int32_t { NONE = 0, DOWN = 1, UP = 2 };
enum class BlockCombination : int32_t { TREASURECHEST = 0 };
enum class DirectionType : int32_t { DOWN = 0, UP = 1 };
enum class MoveDirectionType : int32_t { NONE = 0, DOWN = 1, UP = 2 };
enum class MissionType : int32_t { NONE = 0, BLOCK = 1, LAYER = 2 };

enum class UseItem : int32_t {
  NONE = 0, DRILL = 1, SHUFFLE = 2, COL = 3, ROW = 4, POP = 5, BOOSTER_COLROW = 6, BOOSTER_BOMB = 7, BOOSTER_POP = 8
};

enum class GameOver : int32_t { TOUCHLIMIT = 0, TIMEBOMB = 1, NOTOUCHBLOCK = 2, EXITGAME = 3, CLEAR = 4 };

enum class BlockStatus : int32_t { NONE = 0, DESTROY = 1 };
enum class BlockStatusChange : int32_t { NONE = 0, CHANGE = 1 };
enum class BlockAction : int32_t { ACTION = 0, NONACTION = 1 };

enum class CobraType : int32_t { EASY = 0, NORMAL = 1, HARD = 2 };
enum class MagicpotType : int32_t { EASY = 0, NORMAL = 1, HARD = 2 };

// CAGE, LOCK and DUSTMAN cover their cell's block: it cannot be tapped, joins no group and
// offers no move. Exactly these three; every other layer leaves the cell free.
constexpr bool IsCoveringLayer(LayerType layer) {
  return layer == LayerType::CAGE || layer == LayerType::LOCK || layer == LayerType::DUSTMAN;
}

// A cell without a layer, or with EMPTY, is not part of the board.
constexpr bool IsBoardLayer(LayerType layer) { return layer != LayerType::EMPTY; }

// Fixed blockers never fall.
constexpr bool BlockerFalls(BlockBlocker kind) {
  switch (kind) {
    case BlockBlocker::STONESLAB: case BlockBlocker::ICE: case BlockBlocker::BROOCH: case BlockBlocker::CRYSTAL:
    case BlockBlocker::CRYSTALNEIGHBOR: case BlockBlocker::COLORSTONESLAB: case BlockBlocker::POUCH:
    case BlockBlocker::COBRA:
      return false;
    default:
      return true;
  }
}

// Whether an item's blast reaches a blocker on a free cell. A quartz only once its life is spent.
constexpr bool BlockerTakesItemHit(BlockBlocker kind, int32_t blockLife) {
  switch (kind) {
    case BlockBlocker::BROOCH: case BlockBlocker::MIRRORON: case BlockBlocker::COBRA:
      return false;
    case BlockBlocker::QUARTZ:
      return blockLife <= 0;
    default:
      return true;
  }
}

// Blockers that join colour groups and can be tapped.
constexpr bool BlockerJoinsGroups(BlockBlocker kind) {
  return kind == BlockBlocker::TIMEBOMB || kind == BlockBlocker::CHAMELEON;
}

}  // namespace board
