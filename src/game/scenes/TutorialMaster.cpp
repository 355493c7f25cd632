#include "src/game/scenes/TutorialMaster.h"

#include <initializer_list>
#include <utility>

#include "src/board/core/BoardTypes.h"

namespace game {

namespace {

using T = TutorialInfo;
using Touch = T::TouchType;
using Kind = T::TutorialType;
using foundation::Point;
using board::BlockType;

constexpr bool Finger = true;
constexpr bool NoFinger = false;

T::Tutorial Step(int32_t num, int32_t turn, bool finger, Touch touch, Kind kind, float position, std::any obj,
                 const char* message) {
  T::Tutorial t;
  t.num = num;
  t.turn = turn;
  t.message = message;
  t.isFinger = finger;
  t.touchType = touch;
  t.tutorialType = kind;
  t.position = position;
  t.obj = std::move(obj);
  return t;
}

std::any Cells(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
  std::vector<Point> out;
  out.reserve(cells.size());
  for (const auto& [x, y] : cells) out.emplace_back(x, y);
  return out;
}

struct Span {
  int32_t from, to, y;
};

// Runs of cells along rows, (from, y) to (to, y) for each span in turn: the wide highlights.
std::any Spans(std::initializer_list<Span> spans) {
  std::vector<Point> out;
  for (const Span& s : spans)
    for (int32_t x = s.from; x <= s.to; ++x) out.emplace_back(x, s.y);
  return out;
}

template <typename Detail>
Data::BlockInfo Of(BlockType type, Detail detail) {
  return Data::BlockInfo(static_cast<int32_t>(type), static_cast<int32_t>(detail), 0, 0);
}

std::any Blocks(std::initializer_list<Data::BlockInfo> kinds) { return std::vector<Data::BlockInfo>(kinds); }

std::any Item(int32_t index) { return index; }

}  // namespace

std::vector<T::Tutorial>& TutorialMaster::tutorials() {
  static std::vector<T::Tutorial> table = [] {
    using board::BlockItem;
    using board::BlockSinker;
    constexpr auto ITEM = BlockType::ITEM;
    constexpr auto SINKER = BlockType::SINKER;
    std::vector<Point> water;  // the bottom three rows, column by column
    for (int32_t x = 0; x <= 7; ++x)
      for (int32_t y = 0; y <= 2; ++y) water.emplace_back(x, y);
    return std::vector<T::Tutorial>{
        Step(1, 0, Finger, Touch::INTERACTION, Kind::POINT, -5, Cells({{4, 4}, {4, 5}}),
             "Tap 2 or more matched jewels\nto collect them!"),
        Step(1, 1, NoFinger, Touch::BUTTON, Kind::MISSION, 5, Item(0), "Collect the jewels and reach the goal."),
        Step(2, 0, Finger, Touch::INTERACTION, Kind::POINT, -5, Cells({{4, 3}, {3, 4}, {4, 2}, {3, 3}, {4, 4}}),
             "Match 5 jewels and make Fire rocket!"),
        Step(2, 1, Finger, Touch::INTERACTION, Kind::BLOCKTYPE, -5,
             Blocks({Of(ITEM, BlockItem::COL), Of(ITEM, BlockItem::ROW)}),
             "Now tap the Fire rocket\nand see what happens."),
        Step(2, 2, NoFinger, Touch::BUTTON, Kind::POINT, 5, water,
             "If the board is full of water\nthe jewels are going up."),
        Step(3, 0, Finger, Touch::INTERACTION, Kind::POINT, -6,
             Cells({{1, 6}, {2, 6}, {1, 2}, {2, 2}, {6, 1}, {7, 1}, {6, 3}, {7, 3}, {6, 5}, {6, 6}}),
             "If you match Potions\nwith the same color of jewels.\nThe water is rising!"),
        Step(3, 1, Finger, Touch::INTERACTION, Kind::POINT, -5,
             Cells({{4, 4}, {3, 3}, {5, 3}, {3, 4}, {4, 3}, {5, 4}, {4, 5}}), "Match 7 jewels and make TNT Bomb!"),
        Step(3, 2, Finger, Touch::INTERACTION, Kind::BLOCKTYPE, -5, Blocks({Of(ITEM, BlockItem::BOMB)}),
             "Good Job! Now tap the TNT Bomb\nand see what happens."),
        Step(4, 0, Finger, Touch::INTERACTION, Kind::POINT, -5,
             Cells({{4, 4}, {4, 3}, {5, 3}, {6, 3}, {2, 4}, {3, 4}, {3, 3}, {5, 4}, {6, 4}}),
             "Match 9 jewels and make Crystal Cube!"),
        Step(4, 1, Finger, Touch::INTERACTION, Kind::BLOCKTYPE, -5, Blocks({Of(ITEM, BlockItem::POP)}),
             "Great! Tap the Crystal Cube\nand collect all jewels of the same color."),
        Step(5, 0, Finger, Touch::INTERACTION, Kind::BLOCKTYPE, -5,
             Blocks({Of(ITEM, BlockItem::POP), Of(ITEM, BlockItem::ROW)}),
             "Tap 2 special items,\nthen amazing things will happen."),
        Step(6, 0, NoFinger, Touch::BUTTON, Kind::BLOCKTYPE, -5,
             Blocks({Of(SINKER, BlockSinker::CROWN_DOWN), Of(SINKER, BlockSinker::PENDANT_DOWN),
                     Of(SINKER, BlockSinker::KEY_DOWN)}),
             "Bring the treasures to the ground\nto collect them!"),
        Step(6, 0, Finger, Touch::INTERACTION, Kind::POINT, 0, Cells({{4, 0}, {4, 8}}),
             "If you use the fire rocket,\nyou can collect treasure easier!"),
        Step(7, 0, NoFinger, Touch::BUTTON, Kind::BLOCKTYPE, 5,
             Blocks({Of(SINKER, BlockSinker::CROWN_UP), Of(SINKER, BlockSinker::KEY_UP)}),
             "If the Board is fill with water,\nbring the treasure to the upwards."),
        Step(8, 0, Finger, Touch::INTERACTION, Kind::ITEM, 0, Item(0), "Hammer can clear any jewel or item"),
        Step(8, 0, Finger, Touch::INTERACTION, Kind::POINT, -5, Cells({{4, 4}}), "Tap the potion to fill with water."),
        Step(9, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5, Spans({{0, 8, 0}, {0, 8, 1}, {1, 7, 2}, {2, 6, 3}}),
             "Make a match next to Magic Ball\nto collect them!"),
        Step(12, 0, Finger, Touch::INTERACTION, Kind::ITEM, 0, Item(1), "Shuffling all jewels on the board!"),
        Step(16, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Spans({{2, 6, 2}, {2, 6, 3}, {2, 6, 4}, {2, 6, 5}, {2, 6, 6}}), "Make a match on the Bubble to clear it!"),
        Step(19, 0, Finger, Touch::INTERACTION, Kind::ITEM, 0, Item(2),
             "Magic arrow clear every jewels in a row.\nTap any row you want to clear!"),
        Step(23, 0, NoFinger, Touch::BUTTON, Kind::POINT, 6, Spans({{1, 8, 0}, {1, 8, 1}, {1, 8, 4}, {1, 8, 5}}),
             "The Stone Slab is blocking the way.\nMake a match next to the Stone\nto clear it!"),
        Step(25, 0, Finger, Touch::INTERACTION, Kind::ITEM, 0, Item(3),
             "Magic arrow clear every jewels\nin a column.\nTap any column you want to clear!"),
        Step(31, 0, NoFinger, Touch::BUTTON, Kind::POINT, 6,
             Cells({{1, 2}, {2, 2}, {3, 2}, {6, 2}, {7, 2}, {8, 2}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}),
             "Jewels are locked in a Cage!\nMake a color match\nnext to a Cage to break it."),
        Step(33, 0, Finger, Touch::INTERACTION, Kind::ITEM, 0, Item(4),
             "Magic Compass clear\nall jewels of same color.\nTap the jewel you want to collect."),
        Step(46, 0, NoFinger, Touch::BUTTON, Kind::POINT, 4,
             Cells({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}),
             "Watch your step!\nMake a match next to an Ice\nbefore it expand."),
        Step(61, 0, NoFinger, Touch::BUTTON, Kind::POINT, 6,
             Cells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {0, 5}, {1, 5}, {2, 5}, {3, 5},
                    {5, 4}, {6, 4}, {7, 4}, {8, 4}}),
             "Make a color match next to a\nColored Stone Slab to clear it!"),
        Step(76, 0, NoFinger, Touch::BUTTON, Kind::POINT, 6, Cells({{1, 3}, {4, 1}, {4, 3}, {4, 5}, {7, 3}}),
             "Be careful about the Time Bomb!\nWhen the count is done,\n it will explode!"),
        Step(91, 0, NoFinger, Touch::BUTTON, Kind::POINT, 6.5f,
             Cells({{3, 1}, {4, 1}, {5, 1}, {1, 3}, {1, 4}, {1, 5}, {3, 3}, {4, 3}, {5, 3}, {3, 4}, {3, 5}, {4, 5},
                    {5, 5}, {5, 4}, {7, 3}, {7, 4}, {7, 5}, {3, 7}, {4, 7}, {5, 7}}),
             "Lamp can only collect by\nFire Rocket or TNT Bomb!"),
        Step(106, 0, NoFinger, Touch::BUTTON, Kind::POINT, -5, Cells({{2, 4}, {6, 4}}),
             "Match all colors next to the Brooch\nto collect it!"),
        Step(121, 0, NoFinger, Touch::BUTTON, Kind::POINT, -5,
             Cells({{1, 2}, {1, 4}, {1, 6}, {3, 2}, {3, 4}, {3, 6}, {5, 2}, {5, 4}, {5, 6}, {7, 2}, {7, 4}, {7, 6}}),
             "Match with the same color next to a\nMagic Pot and see what's inside!"),
        Step(136, 0, NoFinger, Touch::BUTTON, Kind::POINT, -6,
             Cells({{1, 2}, {1, 4}, {1, 6}, {1, 8}, {4, 2}, {4, 4}, {4, 6}, {4, 8}, {7, 2}, {7, 4}, {7, 6}, {7, 8}}),
             "The Chameleon Jewels are changing\ntheir color at every turn."),
        Step(151, 0, NoFinger, Touch::BUTTON, Kind::POINT, -5,
             Cells({{0, 0}, {3, 0}, {5, 0}, {8, 0}, {2, 2}, {6, 2}, {4, 3}, {1, 4}, {7, 4}, {0, 6}, {3, 6}, {5, 6},
                    {8, 6}}),
             "Make 2 matches next to the Shell\nand collect the pearls."),
        Step(166, 0, NoFinger, Touch::BUTTON, Kind::POINT, -5,
             Cells({{1, 3}, {2, 3}, {1, 4}, {2, 4}, {6, 3}, {7, 3}, {6, 4}, {7, 4}}),
             "Make matches next to the\nSilver Cups to collect it!"),
        Step(181, 0, NoFinger, Touch::INTERACTION, Kind::POINT, -5, Cells({{4, 3}, {4, 4}}),
             "Match 2 Treasure Chest to open it."),
        Step(181, 1, NoFinger, Touch::INTERACTION, Kind::POINT, -5, Cells({{4, 3}, {5, 3}}),
             "Then match 2 opened Chest\nto collect the Diamond!"),
        Step(221, 0, NoFinger, Touch::BUTTON, Kind::POINT, -5,
             Cells({{1, 2}, {1, 6}, {2, 4}, {4, 2}, {4, 4}, {4, 6}, {6, 4}, {7, 2}, {7, 6}}),
             "The Lamp is stuck in the stone!\nCollect it by Fire rocket or\nTNT Bomb two times!"),
        Step(261, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Cells({{0, 1}, {0, 3}, {0, 5}, {2, 0}, {4, 0}, {6, 0}, {8, 1}, {8, 3}, {8, 5}}),
             "Make matches next to the Pouch\nand see what's in it."),
        Step(301, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Cells({{1, 1}, {1, 5}, {2, 3}, {2, 7}, {3, 1}, {3, 5}, {4, 3}, {4, 7}, {5, 1}, {5, 5}, {6, 3}, {6, 7},
                    {7, 1}, {7, 5}}),
             "Match next to Quartz to colorize it,\nthen make a color match!"),
        Step(341, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Cells({{0, 1}, {0, 7}, {1, 0}, {1, 8}, {2, 4}, {3, 3}, {3, 5}, {4, 2}, {4, 4}, {4, 6}, {5, 3}, {5, 5},
                    {6, 0}, {6, 4}, {6, 8}, {7, 1}, {7, 7}}),
             "Match 3 times next to the mud,\nthen beautiful Harp will be appear!"),
        Step(381, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Cells({{1, 0}, {1, 1}, {1, 3}, {1, 4}, {1, 6}, {1, 7}, {3, 2}, {3, 5}, {4, 2}, {4, 5}, {6, 0}, {6, 1},
                    {6, 3}, {6, 4}, {6, 6}, {6, 7}}),
             "Jewels are untouchable\nwhen the Trap is closed.\nCollect the jewels when it is opened."),
        Step(421, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5, Cells({{3, 0}}),
             "Be careful!\nSnake spits out the obstacles\nat every 3 turns."),
        Step(461, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Cells({{1, 3}, {2, 1}, {2, 3}, {2, 5}, {3, 2}, {3, 5}, {4, 2}, {4, 5}, {5, 1}, {5, 3}, {5, 5}, {6, 3}}),
             "Make 2 color matches next to Amnber\nand save the butterfly."),
        Step(501, 0, NoFinger, Touch::BUTTON, Kind::POINT, -5, Cells({{0, 2}, {1, 5}, {3, 7}, {5, 6}, {6, 2}}),
             "If you match Empty Potion, the water is sink.\nUse the Empty Potion and collect the treasure!"),
        Step(501, 0, Finger, Touch::INTERACTION, Kind::POINT, 0, Cells({{3, 0}}),
             "Empty potion can only clear\nby Fire Rocket or TNT Bomb."),
        Step(601, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5, Cells({{2, 4}, {4, 2}, {4, 6}, {6, 4}}),
             "Dustball is jumping around all over the board\nand hold the jewels.Match the jewels avoid the "
             "dustballs."),
        Step(701, 0, NoFinger, Touch::BUTTON, Kind::POINT, 5,
             Cells({{2, 2}, {2, 4}, {2, 6}, {4, 2}, {4, 4}, {4, 6}, {6, 2}, {6, 4}, {6, 6}}), ""),
    };
  }();
  return table;
}

}  // namespace game
