#include "src/board/model/BlockGrid.h"

#include <string>

#include "src/board/core/Coordinate.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/Widget.h"

namespace board {

using SvcPlatform::Diagnostics::Debugger;

void ReportCellOutOfRange(const char* what, int32_t x, int32_t y, int32_t width, int32_t height) {
  Debugger::LogError(std::string(what) + ": cell (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") is outside the " + std::to_string(width) + " x " + std::to_string(height) + " board");
}

void BlockGrid::Init() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      if (layers.At(x, y)) LayerDestroy({x, y});
      if (blocks.At(x, y)) BlockDestroy({x, y});
    }
  rows = Coordinate::width;
  cols = Coordinate::height;
  if (!CellMaskLayout::Fits(rows, cols)) {
    // The queries hold a board in one 128-bit set; a larger extent cannot be played.
    Debugger::LogError("BlockGrid.Init: a board of " + std::to_string(rows) + " x " + std::to_string(cols) +
                       " cells is not supported; using 9 x 9");
    rows = static_cast<int32_t>(MapMAX::WIDTH);
    cols = static_cast<int32_t>(MapMAX::HEIGHT);
  }
  layout_ = CellMaskLayout::Make(rows, cols);
  layers = CellGrid<engine::Ref<LayerHandler>>(rows, cols);
  blocks = CellGrid<engine::Ref<BlockHandler>>(rows, cols);
  directions = CellGrid<DirectionType>(rows, cols, DirectionType::DOWN);
  currentHintBlocks.clear();
}

void BlockGrid::CreateDirection(Point point, const std::optional<Data::DirectionInfo>& info) {
  DirectionType d = DirectionType::DOWN;
  if (info) {
    d = static_cast<DirectionType>(info->directionType);
    if (d != DirectionType::DOWN && d != DirectionType::UP) {
      // A cell that falls neither way would never settle its blocks.
      Debugger::LogError("BlockGrid.CreateDirection: unknown direction " + std::to_string(info->directionType) +
                         " at " + point.ToString() + "; using DOWN");
      d = DirectionType::DOWN;
    }
  }
  directions[point] = d;
}

void BlockGrid::CreateLayer(Point point, const Data::LayerInfo& info, BlockSinkerDirection sinkerDirection) {
  if (static_cast<LayerType>(info.layerType) == LayerType::EMPTY) return;
  if (!InGrid(point)) {
    ReportCellOutOfRange("BlockGrid.CreateLayer", point.x, point.y, rows, cols);
    return;
  }
  const Data::LayerInfo copy(info.layerType);
  LayerHandler* view = layers[point].get();
  const bool isNew = view == nullptr;
  if (isNew) view = scene::Widget::Create<LayerHandler>();
  if (!view) return;  // the factory has said why
  engine::Transform& t = view->transform();
  t.SetParent(&transform(), false);
  engine::Vec3 position = Coordinate::PuzzleToWorld(point);
  position.z = -(0.001f * static_cast<float>(point.x) + 0.01f * static_cast<float>(point.y));
  t.SetLocalPosition(position);
  view->gameObject()->SetName("layer");
  t.SetLocalScale({Coordinate::sizeX, Coordinate::sizeX, Coordinate::sizeX});
  view->SetData(copy, sinkerDirection);
  if (isNew) layers[point] = view;
}

void BlockGrid::CreateBlock(engine::Object* parent, Point point, const Data::BlockInfo& info,
                            const std::array<int32_t, 6>& rate, bool isEdit) {
  CreateBlock(parent, point, info, std::vector<int32_t>(rate.begin(), rate.end()), isEdit);
}

void BlockGrid::CreateBlock(engine::Object* parent, Point point, const Data::BlockInfo& info,
                            const std::vector<int32_t>& rate, bool isEdit) {
  if (!InGrid(point)) {
    ReportCellOutOfRange("BlockGrid.CreateBlock", point.x, point.y, rows, cols);
    return;
  }
  LayerHandler* layer = layers[point].get();
  if (!layer || static_cast<LayerType>(layer->info.layerType) == LayerType::EMPTY) return;
  if (static_cast<BlockType>(info.blockType) == BlockType::NONE) return;
  // The caller's record (often the view's own) is copied before the view takes it.
  const Data::BlockInfo copy = info;
  const std::vector<int32_t> rateCopy = rate;
  engine::Vec3 position = Coordinate::PuzzleToWorld(point);
  position.z = -(0.5f + 0.01f * static_cast<float>(point.y));
  if (static_cast<BlockType>(copy.blockType) == BlockType::ITEM) position.z -= 3.0f;

  BlockHandler* view = blocks[point].get();
  const bool isNew = view == nullptr;
  if (isNew) view = scene::Widget::Create<BlockHandler>();
  if (!view) return;
  engine::Transform& t = view->transform();
  t.SetParent(&transform(), false);
  t.SetLocalPosition(position);
  view->gameObject()->SetName("block");
  t.SetLocalScale({Coordinate::sizeX, Coordinate::sizeX, Coordinate::sizeX});
  view->SetData(parent, point, copy, rateCopy, isEdit);
  if (isNew) blocks[point] = view;
}

void BlockGrid::LayerDestroy(Point point) {
  if (!InGrid(point)) {
    ReportCellOutOfRange("BlockGrid.LayerDestroy", point.x, point.y, rows, cols);
    return;
  }
  engine::Ref<LayerHandler>& slot = layers[point];
  if (LayerHandler* view = slot.get()) {
    view->Destroy();
    engine::Object::Destroy(view->gameObject());
  }
  slot.reset();
}

void BlockGrid::BlockDestroy(Point point) {
  if (!InGrid(point)) {
    ReportCellOutOfRange("BlockGrid.BlockDestroy", point.x, point.y, rows, cols);
    return;
  }
  engine::Ref<BlockHandler>& slot = blocks[point];
  if (BlockHandler* view = slot.get()) {
    view->Destroy();
    engine::Object::Destroy(view->gameObject());
  }
  slot.reset();
}

void BlockGrid::SetBlock(BlockHandler* block) {
  if (block) block->point = block->movePoint;
}

void BlockGrid::SetInitAction() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y)
      if (BlockHandler* b = ExtantAt(x, y)) b->action = BlockAction::ACTION;
}

void BlockGrid::InitBlockState() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (!b) continue;
      const auto type = static_cast<BlockType>(b->info.blockType);
      if (type == BlockType::NORMAL || type == BlockType::ITEM) b->SetState(BlockItem::NONE);
    }
  InitStateOfExtant();
}

void BlockGrid::SetDownColor(const BlockList& list) {
  for (BlockHandler* b : list)
    if (b) b->SetDownColor();
}

void BlockGrid::SetUpColor(const BlockList& list) {
  for (BlockHandler* b : list)
    if (b) b->SetUpColor();
}

void BlockGrid::setBlocksColor() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y)
      if (BlockHandler* b = blocks.At(x, y).get()) b->info.blockColor = static_cast<int32_t>(BlockColor::BLUE);
}

// ---- shared helpers ----

BlockHandler* BlockGrid::Standing(const BlockHandler* view) const {
  if (!view || !blocks.Contains(view->point)) return nullptr;
  BlockHandler* there = blocks[view->point].get();
  return there == view ? there : nullptr;
}


void BlockGrid::Refresh(BlockHandler* view) {
  CreateBlock(view->parent.get(), view->point, view->info, view->rate, false);
}

void BlockGrid::RefreshLayer(Point point, LayerHandler* view) { CreateLayer(point, view->info, view->sinkerDirection); }

void BlockGrid::InitStateOfExtant() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y)
      if (BlockHandler* b = ExtantAt(x, y)) b->InitState();
}

void BlockGrid::ReadCells(Scan& scan) const {
  scan = Scan{};
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      const int32_t bit = layout_.Bit(x, y);
      const CellMask one = CellMask{1} << bit;
      const LayerHandler* layer = LayerAt(x, y);
      bool free = false;
      if (layer) {
        scan.layer |= one;
        free = !IsCoveringLayer(static_cast<LayerType>(layer->info.layerType));
        if (free) scan.free |= one;
      }
      BlockHandler* b = ExtantAt(x, y);
      if (!b) continue;
      Cell& cell = scan.cells[static_cast<size_t>(bit)];
      cell.view = b;
      cell.blockType = b->info.blockType;
      cell.blockColor = b->info.blockColor;
      cell.detailType = b->info.detailType;
      cell.blockLife = b->info.blockLife;
      scan.extant |= one;
      if (static_cast<BlockType>(cell.blockType) == BlockType::ITEM) scan.item |= one;
      if (!free) continue;
      if (IsVaildNormalTouchBlock(b->info)) scan.touch |= one;
      if (IsVaildCombinationTouchBlock(b->info)) scan.chest |= one;
    }
}

}  // namespace board
