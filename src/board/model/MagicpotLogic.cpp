/*
 * Holds the weighted outcomes for three difficulties and draws one block record on request.
 * GetMagicpotBlockInfo goes through Table to find the rows and through GetRandomInfo to
 * SpawnTable::Draw, which picks by running total. The rows live in function-level statics, so the
 * returned spans point at storage that lasts as long as the program.
 */
#include "src/board/model/MagicpotLogic.h"

#include <array>

namespace board {
namespace {

constexpr int32_t kItem = static_cast<int32_t>(BlockType::ITEM);
constexpr int32_t kBlocker = static_cast<int32_t>(BlockType::BLOCKER);
constexpr int32_t kNormal = static_cast<int32_t>(BlockType::NORMAL);

constexpr int32_t I(BlockItem v) { return static_cast<int32_t>(v); }
constexpr int32_t K(BlockBlocker v) { return static_cast<int32_t>(v); }

// Every row is RANDOM in colour: the view picks one when the block is remade.
MagicpotRate Row(int32_t type, int32_t detail, int32_t life, int32_t rate) {
  return MagicpotRate{Data::BlockInfo(type, detail, life, 0), rate};
}

const std::array<MagicpotRate, 3>& Easy() {
  // Running totals are 30, 60 and 100, so a draw of 61 is the first to give BOMB.
  static const std::array<MagicpotRate, 3> rows{
      Row(kItem, I(BlockItem::COL), 0, 30),
      Row(kItem, I(BlockItem::ROW), 0, 30),
      Row(kItem, I(BlockItem::BOMB), 0, 40),
  };
  return rows;
}

const std::array<MagicpotRate, 10>& Normal() {
  // Weights sum to 100, with 20 on items: a draw of 20 still gives BOMB and 21 gives ICE. The
  // TIMEBOMB row is the one with a non-zero life, 13.
  static const std::array<MagicpotRate, 10> rows{
      Row(kItem, I(BlockItem::COL), 0, 5),
      Row(kItem, I(BlockItem::ROW), 0, 5),
      Row(kItem, I(BlockItem::BOMB), 0, 10),
      Row(kBlocker, K(BlockBlocker::ICE), 0, 15),
      Row(kBlocker, K(BlockBlocker::STONESLAB), 0, 10),
      Row(kBlocker, K(BlockBlocker::COLORSTONESLAB), 0, 15),
      Row(kBlocker, K(BlockBlocker::MAGICBALL), 0, 10),
      Row(kBlocker, K(BlockBlocker::TIMEBOMB), 13, 10),
      Row(kNormal, 0, 0, 10),
      Row(kBlocker, K(BlockBlocker::LAMP), 0, 10),
  };
  return rows;
}

const std::array<MagicpotRate, 10>& Hard() {
  // Also sums to 100, but items drop to 15 while COLORSTONESLAB and LAMP gain 5 each and MAGICBALL
  // loses 5.
  static const std::array<MagicpotRate, 10> rows{
      Row(kItem, I(BlockItem::COL), 0, 5),
      Row(kItem, I(BlockItem::ROW), 0, 5),
      Row(kItem, I(BlockItem::BOMB), 0, 5),
      Row(kBlocker, K(BlockBlocker::ICE), 0, 15),
      Row(kBlocker, K(BlockBlocker::STONESLAB), 0, 10),
      Row(kBlocker, K(BlockBlocker::COLORSTONESLAB), 0, 20),
      Row(kBlocker, K(BlockBlocker::MAGICBALL), 0, 5),
      Row(kBlocker, K(BlockBlocker::TIMEBOMB), 13, 10),
      Row(kNormal, 0, 0, 10),
      Row(kBlocker, K(BlockBlocker::LAMP), 0, 15),
  };
  return rows;
}

}  // namespace

std::span<const MagicpotRate> MagicpotLogic::easy() { return Easy(); }
std::span<const MagicpotRate> MagicpotLogic::normal() { return Normal(); }
std::span<const MagicpotRate> MagicpotLogic::hard() { return Hard(); }

std::span<const MagicpotRate> MagicpotLogic::Table(MagicpotType type) {
  switch (type) {
    case MagicpotType::EASY: return easy();
    case MagicpotType::NORMAL: return normal();
    case MagicpotType::HARD: return hard();
  }
  return {};
}

Data::BlockInfo MagicpotLogic::GetMagicpotBlockInfo(MagicpotType type) { return GetRandomInfo(Table(type)); }

Data::BlockInfo MagicpotLogic::GetRandomInfo(std::span<const MagicpotRate> magicpotRates) {
  return SpawnTable::Draw(magicpotRates);
}

}  // namespace board
