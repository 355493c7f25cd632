/*
 * Holds three fixed weight tables, one per difficulty, and draws a block record from them.
 * GetCobraBlockInfo picks the table with Table and passes it through GetRandomInfo to
 * SpawnTable::Draw, which does the weighted pick. The tables are built once and only read
 * afterwards.
 */
#include "src/board/model/CobraLogic.h"

#include <array>

namespace board {
namespace {

constexpr int32_t kBlocker = static_cast<int32_t>(BlockType::BLOCKER);

CobraRate Row(BlockBlocker kind, int32_t life, int32_t rate) {
  return CobraRate{Data::BlockInfo(kBlocker, static_cast<int32_t>(kind), life, 0), rate};
}

// The three tables share their rows and differ in weights and in the time bomb's count.
std::array<CobraRate, 13> Rows(int32_t timebombLife, const std::array<int32_t, 13>& w) {
  // Weights pair with rows by position, so adding or moving a row means changing all three weight
  // lists too.
  return {
      Row(BlockBlocker::SHELL, 1, w[0]),
      Row(BlockBlocker::TIMEBOMB, timebombLife, w[1]),
      Row(BlockBlocker::STONESLAB, 0, w[2]),
      Row(BlockBlocker::STONESLAB, 1, w[3]),
      Row(BlockBlocker::STONESLAB, 2, w[4]),
      Row(BlockBlocker::COLORSTONESLAB, 0, w[5]),
      Row(BlockBlocker::LAMP, 0, w[6]),
      Row(BlockBlocker::LAMP, 1, w[7]),
      Row(BlockBlocker::MAGICBALL, 0, w[8]),
      Row(BlockBlocker::ICE, 0, w[9]),
      Row(BlockBlocker::CHAMELEON, 0, w[10]),
      Row(BlockBlocker::QUARTZ, 1, w[11]),
      Row(BlockBlocker::HARP, 2, w[12]),
  };
}

const std::array<CobraRate, 13>& Easy() {
  // Built on the first call and kept until the program ends, so the spans handed out stay valid.
  // The weights add up to 100; a draw of 30 passes 8, 16 and 29 and stops at 39, the STONESLAB row
  // with life 1.
  static const auto rows = Rows(20, {8, 8, 13, 10, 5, 10, 7, 6, 10, 9, 4, 5, 5});
  return rows;
}
const std::array<CobraRate, 13>& Normal() {
  static const auto rows = Rows(23, {8, 9, 10, 10, 5, 11, 7, 7, 9, 9, 4, 5, 6});
  return rows;
}
const std::array<CobraRate, 13>& Hard() {
  static const auto rows = Rows(25, {7, 10, 10, 8, 6, 11, 8, 7, 8, 10, 3, 6, 6});
  return rows;
}

}  // namespace

std::span<const CobraRate> CobraLogic::easy() { return Easy(); }
std::span<const CobraRate> CobraLogic::normal() { return Normal(); }
std::span<const CobraRate> CobraLogic::hard() { return Hard(); }

std::span<const CobraRate> CobraLogic::Table(CobraType type) {
  switch (type) {
    case CobraType::EASY: return easy();
    case CobraType::NORMAL: return normal();
    case CobraType::HARD: return hard();
  }
  return {};
}

Data::BlockInfo CobraLogic::GetCobraBlockInfo(CobraType type) { return GetRandomInfo(Table(type)); }

Data::BlockInfo CobraLogic::GetRandomInfo(std::span<const CobraRate> cobraRates) {
  return SpawnTable::Draw(cobraRates);
}

}  // namespace board
