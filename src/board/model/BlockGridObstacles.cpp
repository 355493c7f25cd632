// The pieces that act in the obstacles' turn, and the turn changes that are board edits.
#include <algorithm>

#include "engine/core/Random.h"
#include "src/board/core/BlockKind.h"
#include "src/board/model/BlockGrid.h"

namespace board {
namespace {

bool IsActing(const BlockHandler* b) { return b->action == BlockAction::ACTION; }
LayerType LayerOf(const LayerHandler* layer) { return static_cast<LayerType>(layer->info.layerType); }

}  // namespace

BlockList BlockGrid::GetIceNeighbor() {
  BlockList ice;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (b && IsActing(b) && IsBlocker(b->info, BlockBlocker::ICE)) ice.push_back(b);
    }
  BlockList out;
  for (const BlockHandler* frozen : ice)
    for (const Point& p : GetNeighborPoints(frozen->point)) {
      BlockHandler* b = ExtantAt(p.x, p.y);
      if (!b || static_cast<BlockType>(b->info.blockType) != BlockType::NORMAL) continue;
      if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    }
  return out;
}

namespace {
template <class Grid, class Pred>
BlockList Collect(const Grid& blocks, int32_t rows, int32_t cols, Pred pred) {
  BlockList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = blocks.At(x, y).get();
      if (BlockGrid::IsExtantBlock(b) && pred(b)) out.push_back(b);
    }
  return out;
}
}  // namespace

BlockList BlockGrid::GetChameleon() {
  return Collect(blocks, rows, cols, [](BlockHandler* b) { return IsActing(b) && IsBlocker(b->info, BlockBlocker::CHAMELEON); });
}

BlockList BlockGrid::GetCobra() {
  return Collect(blocks, rows, cols, [](BlockHandler* b) { return IsActing(b) && IsBlocker(b->info, BlockBlocker::COBRA); });
}

BlockList BlockGrid::GetTimebomb() {
  return Collect(blocks, rows, cols, [](BlockHandler* b) { return IsActing(b) && IsBlocker(b->info, BlockBlocker::TIMEBOMB); });
}

BlockList BlockGrid::GetNormalBlock() {
  return Collect(blocks, rows, cols, [](BlockHandler* b) {
    return IsActing(b) && static_cast<BlockType>(b->info.blockType) == BlockType::NORMAL;
  });
}

bool BlockGrid::IsTimebombZero() {
  return !Collect(blocks, rows, cols, [](BlockHandler* b) {
            return IsBlocker(b->info, BlockBlocker::TIMEBOMB) && b->info.blockLife <= 0;
          }).empty();
}

int32_t BlockGrid::GetBlockTypeCount(const Data::BlockInfo& info) {
  return static_cast<int32_t>(GetBlockTypePoints(info).size());
}

PointList BlockGrid::GetBlockTypePoints(const Data::BlockInfo& info) {
  PointList out;
  for (const BlockHandler* b : Collect(blocks, rows, cols, [&](BlockHandler* v) {
         return v->info.blockType == info.blockType && v->info.detailType == info.detailType;
       }))
    out.push_back(b->point);
  return out;
}

PointList BlockGrid::GetLayerTypePoints(const Data::LayerInfo& info) {
  PointList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y)
      if (const LayerHandler* layer = LayerAt(x, y); layer && layer->info.layerType == info.layerType)
        out.push_back({x, y});
  return out;
}

BlockList BlockGrid::ChangeColRow() {
  BlockList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (!b || !IsActing(b) || static_cast<BlockType>(b->info.blockType) != BlockType::ITEM) continue;
      const auto kind = static_cast<BlockItem>(b->info.detailType);
      if (kind == BlockItem::COL) b->info.detailType = static_cast<int32_t>(BlockItem::ROW);
      else if (kind == BlockItem::ROW) b->info.detailType = static_cast<int32_t>(BlockItem::COL);
      else continue;
      Refresh(b);
      out.push_back(b);
    }
  return out;
}

BlockList BlockGrid::ChangeMirror() {
  BlockList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (!b || !IsActing(b)) continue;
      BlockBlocker next;
      if (IsBlocker(b->info, BlockBlocker::MIRRORON)) next = BlockBlocker::MIRROROFF;
      else if (IsBlocker(b->info, BlockBlocker::MIRROROFF)) next = BlockBlocker::MIRRORON;
      else continue;
      // Hidden until the controller's switch effect shows it again; the refresh makes the
      // view active, so it is hidden once more afterwards.
      b->gameObject()->SetActive(false);
      b->info.detailType = static_cast<int32_t>(next);
      Refresh(b);
      b->gameObject()->SetActive(false);
      out.push_back(b);
    }
  return out;
}

LayerList BlockGrid::ChangeTrapLayer() {
  LayerList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      LayerHandler* layer = LayerAt(x, y);
      if (!layer) continue;
      const LayerType type = LayerOf(layer);
      if (type == LayerType::LOCK) layer->info.layerType = static_cast<int32_t>(LayerType::UNLOCK);
      else if (type == LayerType::UNLOCK) layer->info.layerType = static_cast<int32_t>(LayerType::LOCK);
      else continue;
      RefreshLayer({x, y}, layer);
      out.push_back(layer);
    }
  if (!out.empty()) InitStateOfExtant();
  return out;
}

PointList BlockGrid::GetVaildDustManPoints() {
  PointList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      const LayerHandler* layer = LayerAt(x, y);
      if (layer && LayerOf(layer) == LayerType::NONE && ExtantAt(x, y)) out.push_back({x, y});
    }
  return out;
}

LayerList BlockGrid::GetDustLayers() {
  LayerList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y)
      if (LayerHandler* layer = LayerAt(x, y); layer && LayerOf(layer) == LayerType::DUSTMAN) out.push_back(layer);
  return out;
}

LayerList BlockGrid::ChangeDustLayer() {
  LayerList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      LayerHandler* layer = LayerAt(x, y);
      if (!layer || LayerOf(layer) != LayerType::DUSTMAN) continue;
      const PointList targets = GetVaildDustManPoints();
      if (targets.empty()) continue;
      const Point picked = targets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(targets.size())))];
      LayerHandler* target = LayerAt(picked.x, picked.y);
      target->info.layerType = static_cast<int32_t>(LayerType::DUSTMAN);
      RefreshLayer(picked, target);
      layer->info.layerType = static_cast<int32_t>(LayerType::NONE);
      RefreshLayer({x, y}, layer);
      out.push_back(layer);
      out.push_back(target);
    }
  if (!out.empty()) InitStateOfExtant();
  return out;
}

}  // namespace board
