/*
 * Supplies seeded random draws, grid labelling and contour tracing, and colour and texture
 * helpers. The seeded draws share one process-wide state, so the order of calls decides their
 * results. The grid part is a pipeline: cells become a bitmap, labelling numbers its connected
 * groups, and the contour walk follows one label's outer edge through 2 x 2 windows. Labels are
 * bytes with 0 meaning none, and reads outside a grid give 0, so a group touching the border still
 * has a closed outline. The texture helpers prepare a whole pixel buffer, then set and apply it.
 */
#include "src/foundation/toolkit/TLTool.h"

#include "src/foundation/core/Tollary/Debugger.h"

#include <stdexcept>

#include <map>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/PlatformServices.h"

namespace TLCommon {
namespace {

using Debugger = SvcPlatform::Diagnostics::Debugger;

bool g_useSeed = false;
int32_t g_seed = 0;

}  // namespace

bool TLTool::UseSeed() { return g_useSeed; }
void TLTool::SetUseSeed(bool use) { g_useSeed = use; }
int32_t TLTool::Seed() { return g_seed; }
void TLTool::SetSeed(int32_t seed) {
  g_seed = seed;
  g_useSeed = true;
}
void TLTool::ResetForTesting() {
  g_useSeed = false;
  g_seed = 0;
}

int32_t TLTool::MS_Rand(int32_t& seed) {
  // The state is 32 bits here and 64 in MSRandom, yet equal seeds give equal draws: the output
  // stops at bit 30, which higher state bits cannot affect.
  uint32_t s = static_cast<uint32_t>(seed) * 214013u + 2531011u;
  seed = static_cast<int32_t>(s);
  return static_cast<int32_t>((s >> 16) & 0x7FFF);
}

int32_t TLTool::Rand(int32_t min, int32_t max) {
  if (!g_useSeed) return engine::Random::Range(min, max);
  Debugger::Assert(max >= min, "TLTool.Rand - Min can not be larger than the Max.");
  // Equal bounds return without a draw, so the seeded sequence does not advance.
  if (max == min) return max;
  int32_t v = MS_Rand(g_seed);
  // The width is taken in 64 bits because max - min can exceed int32_t. With bounds 10 and 15, a
  // draw of 41 gives 10 + 41 % 5 = 11. One draw has 32768 values, so results never pass min +
  // 32767.
  return static_cast<int32_t>(min + v % (static_cast<int64_t>(max) - min));
}

void TLTool::ExecuteForEachRandomIndex(int32_t beginIndex, int32_t endIndex, const std::function<bool(int32_t)>& action) {
  Debugger::Assert(endIndex >= beginIndex && beginIndex >= 0,
                   "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
  if (!action || endIndex < beginIndex) return;
  std::vector<int32_t> list;
  list.reserve(static_cast<size_t>(static_cast<int64_t>(endIndex) - beginIndex + 1));
  // A 64-bit counter lets the loop end even when endIndex is the largest int32_t.
  for (int64_t i = beginIndex; i <= endIndex; ++i) list.push_back(static_cast<int32_t>(i));
  while (!list.empty()) {
    // The order comes from the engine's source directly, so SetSeed does not make it repeatable.
    // Erasing the pick below keeps an index from being visited twice.
    int pos = engine::Random::Range(0, static_cast<int>(list.size()));
    int32_t index = list[pos];
    list.erase(list.begin() + pos);
    if (!action(index)) break;
  }
}

int32_t TLTool::GetUniqueIndex(int32_t max) {
  int64_t sum = 0;
  // A byte of 128 or more counts as '?', which is 63. An id of "AB" sums to 65 + 66 = 131, so max
  // 10 gives 1.
  for (unsigned char c : foundation::PlatformServices::VID()) sum += c < 128 ? c : '?';  // ASCII encoding
  if (max == 0) return static_cast<int32_t>(sum);
  if (max == -1) return 0;
  return static_cast<int32_t>(sum % max);
}

ByteGrid TLTool::CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal, int xmax, int ymax) {
  ByteGrid grid(xmax, ymax, negVal);
  for (const Point& p : blks) {
    // Set would drop an outside cell silently; testing first lets it be reported while the
    // remaining cells are still placed.
    if (!grid.Inside(p.x, p.y)) {
      engine::Console::LogError("TLTool.CreateBitMapFromBlocks cell " + p.ToString() + " is outside the grid");
      continue;
    }
    grid.Set(p.x, p.y, posVal);
  }
  return grid;
}

std::set<uint8_t> TLTool::Get5Neighbors(const ByteGrid& grid, Point cur) {
  std::set<uint8_t> out;
  // These four cells are the neighbours that the labelling sweep, with y falling and x rising, has
  // already passed, so their labels are final for the first pass. Zeros are left out, and the
  // ordered set puts the smallest label first.
  for (Point n : {Point{cur.x - 1, cur.y}, Point{cur.x - 1, cur.y + 1}, Point{cur.x, cur.y + 1}, Point{cur.x + 1, cur.y + 1}})
    if (uint8_t v = Grid(grid, n)) out.insert(v);
  return out;
}

std::set<uint8_t> TLTool::Get3Neighbors(const ByteGrid& grid, Point cur) {
  std::set<uint8_t> out;
  // The same idea without diagonals: the cell to the left and the one in the row swept before.
  for (Point n : {Point{cur.x - 1, cur.y}, Point{cur.x, cur.y + 1}})
    if (uint8_t v = Grid(grid, n)) out.insert(v);
  return out;
}

// Labels in two passes: the first gives provisional labels and records which ones touch, the
// second replaces each by the smallest of its group. Two arms labelled 1 and 2 that meet in a
// lower row both end as 1. Merged numbers are not reused, so the result can have gaps and the
// return value is not a count of groups. `data` and `labels` must be different grids, since
// `labels` is replaced before `data` is read.
int TLTool::ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way) {
  labels = ByteGrid(xmax, ymax, 0);
  std::map<int, std::set<int>> equivalent;
  int next = 1;
  bool overflow = false;
  for (int y = ymax - 1; y >= 0; --y) {
    for (int x = 0; x < xmax; ++x) {
      if (data.Get(x, y) == 0) continue;
      auto seen = use8Way ? Get5Neighbors(labels, {x, y}) : Get3Neighbors(labels, {x, y});
      if (seen.empty()) {
        // A label has to fit in a byte. A cell that would need number 256 keeps 0, and the sweep
        // goes on.
        if (next > 255) {
          overflow = true;
          continue;
        }
        labels.Set(x, y, static_cast<uint8_t>(next));
        equivalent[next] = {next};
        ++next;
      } else {
        labels.Set(x, y, *seen.begin());
        // Each label seen learns of the others, so the link is recorded in both directions.
        for (uint8_t l : seen) equivalent[l].insert(seen.begin(), seen.end());
      }
    }
  }
  if (overflow) engine::Console::LogError("TLTool.ConnectedComponentLabeling needs more than 255 labels; some cells stay unlabelled");
  // Sweep the equivalences in creation order; repeating until nothing changes costs
  // little and guarantees one label per connected group.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto& [label, set] : equivalent) {
      const std::set<int> mine = set;
      for (int other : mine) {
        if (other == label) continue;
        auto& theirs = equivalent[other];
        size_t before = theirs.size();
        theirs.insert(mine.begin(), mine.end());
        changed |= theirs.size() != before;
      }
    }
  }
  int highest = 0;
  for (int y = ymax - 1; y >= 0; --y) {
    for (int x = 0; x < xmax; ++x) {
      uint8_t l = labels.Get(x, y);
      if (!l) continue;
      // The set is ordered and holds the label itself, so its first entry is the smallest of the
      // group.
      int root = *equivalent[l].begin();
      labels.Set(x, y, static_cast<uint8_t>(root));
      highest = std::max(highest, root);
    }
  }
  return highest;
}

// Packs a 2 x 2 window into four bits, counted around from (x, y): 1 there, 2 at x + 1, 4 at the
// diagonal, 8 at y + 1. Codes 5 and 10 are the two diagonal pairs.
int TLTool::MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v) {
  int code = 0;
  if (data.Get(x, y) == v) code |= 1;
  if (data.Get(x + 1, y) == v) code |= 2;
  if (data.Get(x + 1, y + 1) == v) code |= 4;
  if (data.Get(x, y + 1) == v) code |= 8;
  return code;
}

TLTool::Point TLTool::FindFirstOccurance(const ByteGrid& grid, uint8_t val) {
  for (int y = 0; y < grid.height(); ++y)
    for (int x = 0; x < grid.width(); ++x)
      if (grid.Get(x, y) == val) return {x, y};
  return {-1, -1};
}

std::optional<std::vector<TLTool::Point>> TLTool::CreateEdgePointsForLabel(const ByteGrid& labels, uint8_t labelIndex) {
  Point first = FindFirstOccurance(labels, labelIndex);
  if (first == Point{-1, -1}) return std::nullopt;
  // The first match has the lowest y and then the lowest x, so for a nonzero label this window
  // holds that cell alone and has code 4.
  const Point start{first.x - 1, first.y - 1};
  int code = MarchingSquareVal(labels, start.x, start.y, labelIndex);
  if (code == 0 || code == 15) {
    engine::Console::LogError("CreateBoundMeshFromBlocks initialVal(" + std::to_string(code) + ") is out of range " +
                              start.ToString());
    return std::nullopt;
  }
  enum class Step { None, Left, Down, Right, Up };
  std::vector<Point> points{start};
  Point cur = start;
  Step prev = Step::None;
  // A closed walk visits each window corner at most a few times; more means a broken grid.
  const size_t limit = 4 * (static_cast<size_t>(labels.width()) + 2) * (labels.height() + 2) + 8;
  // Each step keeps the label on the left, taking y as upward. A lone cell at (0, 0) gives codes
  // 4, 8, 1, 2 and the points (-1,-1), (0,-1), (0,0), (-1,0), (-1,-1).
  while (points.size() <= limit) {
    code = MarchingSquareVal(labels, cur.x, cur.y, labelIndex);
    Step step;
    switch (code) {
      case 1: case 3: case 7: step = Step::Left; break;
      case 2: case 6: case 14: step = Step::Down; break;
      case 4: case 12: case 13: step = Step::Right; break;
      case 8: case 9: case 11: step = Step::Up; break;
      // A diagonal pair is passed twice, so the way in decides the way out. Both turns lead from
      // one cell of the pair to the other, keeping cells that touch at a corner in one contour.
      case 5: step = prev == Step::Up ? Step::Right : Step::Left; break;
      case 10: step = prev == Step::Left ? Step::Up : Step::Down; break;
      default:
        engine::Console::LogError("CreateBoundMeshFromBlocks MarchingSquareVal for " + cur.ToString() + " is " +
                                  std::to_string(code));
        return std::nullopt;
    }
    switch (step) {
      case Step::Left: --cur.x; break;
      case Step::Down: --cur.y; break;
      case Step::Right: ++cur.x; break;
      case Step::Up: ++cur.y; break;
      case Step::None: break;
    }
    prev = step;
    points.push_back(cur);
    // The start window has a single cell and so is passed once; reaching it again means the
    // contour is closed.
    if (cur == start) return points;
  }
  engine::Console::LogError("CreateBoundMeshFromBlocks contour of label " + std::to_string(labelIndex) + " does not close");
  return std::nullopt;
}

void TLTool::Print(const ByteGrid& board) {
  std::ostringstream text;
  // Rows go from the highest y down, so y points upward in the log.
  for (int y = board.height() - 1; y >= 0; --y) {
    for (int x = 0; x < board.width(); ++x) text << static_cast<int>(board.Get(x, y));
    text << "\n";
  }
  engine::Console::Log(text.str());
}

engine::Vec2 TLTool::GetScreenPixelSize() {
  engine::App& app = engine::App::Current();
  return {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
}

Color32 TLTool::UIntToColor(uint32_t color) {
  // 0x80FF4000 unpacks to red 255, green 64, blue 0 and alpha 128; the narrowing casts drop the
  // higher bits.
  return {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color),
          static_cast<uint8_t>(color >> 24)};
}

uint32_t TLTool::ColorToUInt(Color32 c) {
  return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
}

foundation::Texture2D TLTool::CreateDummyTexture(int width, int height, engine::Color color) {
  foundation::Texture2D texture(width, height);
  std::vector<Color32> pixels(static_cast<size_t>(texture.width()) * texture.height(), Color32::FromColor(color));
  texture.SetPixels32(pixels);
  texture.Apply();
  return texture;
}

void TLTool::MergeTexture2D(foundation::Texture2D* _this, const std::vector<const foundation::Texture2D*>* textures, int xCount, int yCount) {
  Tollary::Diagnostics::Debugger::Assert(_this != nullptr && textures != nullptr);
  if (!_this || !textures) return;
  Tollary::Diagnostics::Debugger::Assert(xCount >= 1 && yCount >= 1, "TLTool.MergeTexture2D : grid under 1 x 1");
  if (xCount < 1 || yCount < 1) return;

  const int W = _this->width(), H = _this->height();
  // Work goes into a separate buffer, so an exception leaves the target unchanged, and the target
  // may itself be among the sources.
  std::vector<Color32> buffer(static_cast<size_t>(W) * H, Color32{});
  // Division drops the remainder: width 10 in 3 columns gives cells of 3, and pixel column 9 stays
  // at its initial value.
  const int cellW = W / xCount, cellH = H / yCount;
  int col = 0, row = 0;
  for (const foundation::Texture2D* source : *textures) {
    if (!source) throw std::invalid_argument("TLTool.MergeTexture2D : absent texture in the list");
    const auto& src = source->GetPixels32();
    const int sw = source->width(), sh = source->height();
    int nextCol = col + 1 < xCount ? col + 1 : 0;
    int nextRow = col + 1 < xCount ? row : row + 1;
    for (int l = 0; l < cellH; ++l) {
      for (int k = 0; k < cellW; ++k) {
        // Rounds down to a source pixel: 4 source columns over a cell 8 wide map k = 5 to 2.5,
        // hence column 2.
        int sx = static_cast<int>(static_cast<float>(k * sw) / static_cast<float>(cellW));
        int sy = static_cast<int>(static_cast<float>(l * sh) / static_cast<float>(cellH));
        // Rows count from the top but pixel rows from the bottom, hence the reversal: with 2 rows
        // of height 4, row 0 fills pixel rows 4 to 7.
        auto dst = static_cast<int64_t>(static_cast<float>(((yCount - 1 - row) * cellH + l) * W + col * cellW + k));
        // One texture too many puts row at yCount, which makes the index negative.
        if (dst < 0 || dst >= static_cast<int64_t>(buffer.size()))
          throw std::out_of_range("TLTool.MergeTexture2D : more textures than grid cells");
        buffer[static_cast<size_t>(dst)] = src.at(static_cast<size_t>(sy) * sw + sx);
      }
    }
    col = nextCol;
    row = nextRow;
  }
  _this->SetPixels32(buffer);
  _this->Apply();
}

void TLTool::ConvertToNonTransparent(foundation::Texture2D* _this) {
  Tollary::Diagnostics::Debugger::Assert(_this != nullptr);
  if (!_this) return;
  auto pixels = _this->GetPixels32();
  for (auto& p : pixels) p.a = 255;
  _this->SetPixels32(pixels);
  _this->Apply();
}

}  // namespace TLCommon
