#pragma once
// Boards for tests, drawn as text. One character per cell (spaces are ignored), the top
// row first, so the last line is row 0 and the first character of a line is column 0.
// Cells past the drawing are not part of the board.
//
//   .        a plain cell with no block        #  not part of the board (EMPTY)
//   b r p y g o   a jewel: blue red pink yellow green orange
//   B R P Y G O   the same jewel under a cage
//
// Anything else comes from the legend. Fall directions are a second drawing of 'v'
// (DOWN, also the default) and '^' (UP).
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/board/model/BlockGrid.h"

namespace Data {
// Readable records in failed expectations.
void PrintTo(const BlockInfo& info, std::ostream* os);
}  // namespace Data

namespace board::test {

struct TestCell {
  std::optional<LayerType> layer = LayerType::NONE;  // nullopt: the cell is not on the board
  Data::BlockInfo block;                              // blockType NONE: no block
};

TestCell Plain(LayerType layer = LayerType::NONE);
TestCell Hole();
TestCell Jewel(BlockColor color, LayerType layer = LayerType::NONE);
TestCell Water(BlockColor color, LayerType layer = LayerType::NONE);
TestCell Item(BlockItem kind, BlockColor color = BlockColor::BLUE, LayerType layer = LayerType::NONE);
TestCell Blocker(BlockBlocker kind, int32_t life = 0, BlockColor color = BlockColor::BLUE,
                 LayerType layer = LayerType::NONE);
TestCell Sinker(BlockSinker kind, LayerType layer = LayerType::NONE);
TestCell Chest(int32_t life, LayerType layer = LayerType::NONE);

using Legend = std::map<char, TestCell>;

class AsciiBoard {
 public:
  AsciiBoard(const std::vector<std::string>& drawing, const Legend& legend = {},
             const std::vector<std::string>& fall = {}, std::vector<int32_t> rate = {1, 1, 1, 1, 1, 1});
  ~AsciiBoard();
  AsciiBoard(const AsciiBoard&) = delete;
  AsciiBoard& operator=(const AsciiBoard&) = delete;

  BlockGrid& grid() { return *grid_; }
  engine::Object* controller() { return controller_; }
  // The block view standing in a cell, or nullptr.
  BlockHandler* at(int32_t x, int32_t y);
  LayerHandler* layerAt(int32_t x, int32_t y);

  // The lowest `height` rows of the first `width` columns drawn back in the same
  // characters (jewels by colour, capitals when caged; '.' empty, '#' off the board, '*'
  // anything else), top row first. Only extant blocks show.
  std::vector<std::string> Colours(int32_t width, int32_t height);

 private:
  engine::Object* root_ = nullptr;
  engine::Object* controller_ = nullptr;
  BlockGrid* grid_ = nullptr;
};

// "x,y x,y ..." for the cells of a list, in list order.
std::string Cells(const BlockList& list);
std::string Cells(const PointList& list);
std::string Cells(const LayerList& list, const BlockGrid& grid);
char ColourLetter(int32_t blockColor);

}  // namespace board::test
