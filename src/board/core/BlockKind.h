#pragma once
// What a block record is: its type, and its detail read as the item or blocker it names.
// Level data keep both as plain integers.
#include "src/board/core/BoardTypes.h"
#include "src/foundation/data/CellInfo.h"

namespace board {

constexpr BlockType TypeOf(const Data::BlockInfo& info) { return static_cast<BlockType>(info.blockType); }
constexpr BlockBlocker BlockerOf(const Data::BlockInfo& info) { return static_cast<BlockBlocker>(info.detailType); }
constexpr BlockItem ItemOf(const Data::BlockInfo& info) { return static_cast<BlockItem>(info.detailType); }
constexpr bool IsBlocker(const Data::BlockInfo& info, BlockBlocker kind) {
  return TypeOf(info) == BlockType::BLOCKER && BlockerOf(info) == kind;
}

}  // namespace board
