/*
 * Turns text drawings into a live BlockGrid and turns grids, blocks and cell lists back into text,
 * so tests can compare strings. The constructor creates the object tree, reads each character
 * through the legend or the default letters, and creates direction, layer and block for the cells
 * that are on the board. The cell factories supply legend entries, while Colours and the Cells
 * overloads produce the text that expectations check. The AsciiBoard owns the tree, so handlers
 * taken from it must not be used after it is destroyed.
 */
#include "src/board/model/tests/AsciiBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/board/view/ViewTemplates.h"

namespace Data {
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BlockInfo.
void PrintTo(const BlockInfo& info, std::ostream* os) {
  *os << "{type " << info.blockType << ", colour " << info.blockColor << ", detail " << info.detailType << ", life "
      << info.blockLife << "}";
}
}  // namespace Data

namespace board::test {

namespace {

// The index is the BlockColor value. Index 0 prints as '?' but is not accepted in drawings, since
// FromDefault starts at 1.
constexpr const char* kColours = "?brpygo";

// Capitals are compared by shifting the lower-case letter: 'R' matches at i = 2, where 'r' - 'a' +
// 'A' is 'R', and yields the caged form of jewel colour 2.
std::optional<TestCell> FromDefault(char c) {
  if (c == '.') return Plain();
  if (c == '#') return Hole();
  for (int i = 1; i <= 6; ++i) {
    if (c == kColours[i]) return Jewel(static_cast<BlockColor>(i));
    if (c == static_cast<char>(kColours[i] - 'a' + 'A')) return Jewel(static_cast<BlockColor>(i), LayerType::CAGE);
  }
  // No value means an unknown character, which differs from Hole(), a known cell whose layer is
  // empty.
  return std::nullopt;
}

std::string Squeeze(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != ' ') out += c;
  return out;
}

Data::BlockInfo Info(BlockType type, int32_t detail, int32_t life, BlockColor color) {
  return Data::BlockInfo(static_cast<int32_t>(type), detail, life, static_cast<int32_t>(color));
}

}  // namespace

TestCell Plain(LayerType layer) { return TestCell{layer, {}}; }
TestCell Hole() { return TestCell{std::nullopt, {}}; }
TestCell Jewel(BlockColor color, LayerType layer) { return {layer, Info(BlockType::NORMAL, 0, 0, color)}; }
TestCell Water(BlockColor color, LayerType layer) { return {layer, Info(BlockType::WATER, 0, 0, color)}; }
TestCell Item(BlockItem kind, BlockColor color, LayerType layer) {
  return {layer, Info(BlockType::ITEM, static_cast<int32_t>(kind), 0, color)};
}
TestCell Blocker(BlockBlocker kind, int32_t life, BlockColor color, LayerType layer) {
  return {layer, Info(BlockType::BLOCKER, static_cast<int32_t>(kind), life, color)};
}
TestCell Sinker(BlockSinker kind, LayerType layer) {
  return {layer, Info(BlockType::SINKER, static_cast<int32_t>(kind), 0, BlockColor::RANDOM)};
}
TestCell Chest(int32_t life, LayerType layer) {
  return {layer, Info(BlockType::COMBINATION, static_cast<int32_t>(BlockCombination::TREASURECHEST), life,
                      BlockColor::RANDOM)};
}

AsciiBoard::AsciiBoard(const std::vector<std::string>& drawing, const Legend& legend,
                       const std::vector<std::string>& fall, std::vector<int32_t> rate) {
  ViewTemplates::Register();
  root_ = engine::Object::Create("board");
  controller_ = engine::Object::Create("controller", root_);
  grid_ = root_->AddComponent<BlockGrid>();
  grid_->Init();
  const int32_t height = static_cast<int32_t>(drawing.size());
  for (int32_t line = 0; line < height; ++line) {
    const std::string cells = Squeeze(drawing[static_cast<size_t>(line)]);
    const int32_t y = height - 1 - line;
    for (int32_t x = 0; x < static_cast<int32_t>(cells.size()); ++x) {
      const char c = cells[static_cast<size_t>(x)];
      std::optional<TestCell> cell;
      // The legend is asked first, so a test can give '.' or a colour letter another meaning.
      if (auto it = legend.find(c); it != legend.end()) cell = it->second;
      else cell = FromDefault(c);
      if (!cell) {
        // ADD_FAILURE marks the test failed without leaving the constructor, so the remaining
        // cells are still built.
        ADD_FAILURE() << "no legend entry for '" << c << "'";
        continue;
      }
      if (!Coordinate::Contains({x, y})) {
        ADD_FAILURE() << "drawing larger than the board";
        continue;
      }
      // A hole gets no direction, layer or block; Colours later recognises it by the absent layer.
      if (!cell->layer) continue;
      grid_->CreateDirection({x, y}, std::nullopt);
      grid_->CreateLayer({x, y}, Data::LayerInfo(static_cast<int32_t>(*cell->layer)), BlockSinkerDirection::NONE);
      grid_->CreateBlock(controller_, {x, y}, cell->block, rate, false);
    }
  }
  const int32_t fallHeight = static_cast<int32_t>(fall.size());
  for (int32_t line = 0; line < fallHeight; ++line) {
    // This drawing is anchored by its own height, so its last line is row 0 even if it has fewer
    // lines than the board.
    const std::string cells = Squeeze(fall[static_cast<size_t>(line)]);
    for (int32_t x = 0; x < static_cast<int32_t>(cells.size()); ++x) {
      Data::DirectionInfo info;
      // Characters other than '^' all count as DOWN.
      info.directionType = static_cast<int32_t>(cells[static_cast<size_t>(x)] == '^' ? DirectionType::UP : DirectionType::DOWN);
      grid_->CreateDirection({x, fallHeight - 1 - line}, info);
    }
  }
}

AsciiBoard::~AsciiBoard() {
  // Destroying the root is enough: the controller was created under it and the grid is its
  // component.
  if (root_) engine::Object::DestroyImmediate(root_);
}

BlockHandler* AsciiBoard::at(int32_t x, int32_t y) { return grid_->blocks(x, y).get(); }
LayerHandler* AsciiBoard::layerAt(int32_t x, int32_t y) { return grid_->layers(x, y).get(); }

std::vector<std::string> AsciiBoard::Colours(int32_t width, int32_t height) {
  std::vector<std::string> out;
  for (int32_t y = height - 1; y >= 0; --y) {
    std::string line;
    for (int32_t x = 0; x < width; ++x) {
      const BlockHandler* b = BlockGrid::IsExtantBlock(at(x, y)) ? at(x, y) : nullptr;
      // The layer test must come first: the cage test further down reads the layer without
      // checking it for null.
      if (!layerAt(x, y)) line += '#';
      else if (!b) line += '.';
      else if (static_cast<BlockType>(b->info.blockType) != BlockType::NORMAL) line += '*';
      else if (static_cast<LayerType>(layerAt(x, y)->info.layerType) == LayerType::CAGE)
        line += static_cast<char>(ColourLetter(b->info.blockColor) - 'a' + 'A');
      else line += ColourLetter(b->info.blockColor);
    }
    out.push_back(line);
  }
  return out;
}

char ColourLetter(int32_t blockColor) { return blockColor >= 0 && blockColor <= 6 ? kColours[blockColor] : '!'; }

std::string Cells(const BlockList& list) {
  PointList points;
  // A null entry shows up as "-9,-9", so it stays visible in the compared text and keeps its place
  // in the list.
  for (const BlockHandler* b : list) points.push_back(b ? b->point : Point{-9, -9});
  return Cells(points);
}

std::string Cells(const PointList& list) {
  std::string out;
  for (const Point& p : list) {
    if (!out.empty()) out += ' ';
    out += std::to_string(p.x) + "," + std::to_string(p.y);
  }
  return out;
}

std::string Cells(const LayerList& list, const BlockGrid& grid) {
  PointList points;
  for (const LayerHandler* l : list) {
    Point found{-9, -9};
    // The layer's cell is found by searching the grid for the same pointer. Here grid.rows bounds
    // x and grid.cols bounds y. A layer that is not in the grid keeps "-9,-9".
    for (int32_t x = 0; x < grid.rows; ++x)
      for (int32_t y = 0; y < grid.cols; ++y)
        if (grid.layers(x, y).get() == l) found = {x, y};
    points.push_back(found);
  }
  return Cells(points);
}

}  // namespace board::test
