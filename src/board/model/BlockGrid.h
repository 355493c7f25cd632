#pragma once
// The board: the layer view, the block view and the fall direction of every cell, and
// every question about what the cells hold. The single-player controller, the daily duel
// and the level editor each own one and fill it from a level record. Nothing here waits
// or animates; the controllers act on the lists it returns.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/model/CellGrid.h"
#include "src/board/model/CellMask.h"
#include "src/board/view/BlockHandler.h"
#include "src/board/view/LayerHandler.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

using BlockList = std::vector<BlockHandler*>;
using LayerList = std::vector<LayerHandler*>;
using PointList = std::vector<Point>;

class BlockGrid : public engine::Component {
 public:
  CellGrid<engine::Ref<LayerHandler>> layers;
  CellGrid<engine::Ref<BlockHandler>> blocks;
  CellGrid<DirectionType> directions;
  int32_t rows = 0;  // columns of the board (x extent)
  int32_t cols = 0;  // rows of the board (y extent)
  float collisionRate = 0.59f;
  std::array<int32_t, 6> currentRate{};
  std::vector<engine::Ref<BlockHandler>> currentHintBlocks;

  // ---- cells and views ----
  // Destroys every view, then makes empty grids of Coordinate's extent, all falling DOWN.
  void Init();
  const CellGrid<engine::Ref<LayerHandler>>& Layers() const { return layers; }
  const CellGrid<engine::Ref<BlockHandler>>& Blocks() const { return blocks; }
  const CellGrid<DirectionType>& Directions() const { return directions; }

  void CreateDirection(Point point, const std::optional<Data::DirectionInfo>& info);
  void CreateLayer(Point point, const Data::LayerInfo& info, BlockSinkerDirection sinkerDirection);
  void CreateBlock(engine::Object* parent, Point point, const Data::BlockInfo& info, const std::vector<int32_t>& rate,
                   bool isEdit);
  void CreateBlock(engine::Object* parent, Point point, const Data::BlockInfo& info, const std::array<int32_t, 6>& rate,
                   bool isEdit);
  void LayerDestroy(Point point);
  void BlockDestroy(Point point);
  // Commits a finished move: the block now stands where it was moving to.
  void SetBlock(BlockHandler* block);
  static bool IsExtantBlock(const BlockHandler* checkBlock) {
    return checkBlock != nullptr && checkBlock->status != BlockStatus::DESTROY;
  }
  // `view` when it is the one standing in its cell's slot, else nullptr: a view that was
  // destroyed or replaced this frame still answers until the frame ends.
  BlockHandler* Standing(const BlockHandler* view) const;
  // The block of (x, y) unless it is gone or on its way out; none off the board. Inline:
  // the group and move queries ask it for every neighbour of every cell.
  BlockHandler* ExtantAt(int32_t x, int32_t y) const {
    if (!blocks.Contains(x, y)) return nullptr;
    BlockHandler* b = blocks.At(x, y).get();
    return IsExtantBlock(b) ? b : nullptr;
  }
  static bool IsExtantBlock(const engine::Ref<BlockHandler>& checkBlock) { return IsExtantBlock(checkBlock.get()); }
  void SetInitAction();
  void InitBlockState();
  static void SetDownColor(const BlockList& blocks);
  static void SetUpColor(const BlockList& blocks);
  void setBlocksColor();

  // ---- tap groups, item targets, side hits ----
  BlockList NormalMatch(BlockHandler* block);
  BlockList GetNormalMatchBlock(BlockHandler* block) { return NormalMatch(block); }
  BlockList CombinationMatch(BlockHandler* block);
  BlockList GetCombinationMatchBlock(BlockHandler* block) { return CombinationMatch(block); }
  BlockList MatchSide(const BlockList& matchblocks);
  BlockList GetMatchSide(const BlockList& matchblocks) { return MatchSide(matchblocks); }
  static bool IsVaildMatchCageSide(const BlockHandler* block, const LayerHandler* layer);
  BlockList GetItemMatchBlock(BlockHandler* block);
  BlockList GetUseItemMatchBlock(BlockHandler* block, UseItem useItem);
  BlockList ColMatch(BlockHandler* block);
  BlockList RowMatch(BlockHandler* block);
  BlockList BombMatch(BlockHandler* block);
  BlockList PopMatch(BlockHandler* block);
  BlockList ColrowMatch(BlockHandler* block);
  BlockList BigcolrowMatch(BlockHandler* block);
  BlockList BigbombMatch(BlockHandler* block);
  // The two colour-extension blasts turn every target into a rocket or a bomb first.
  BlockList ExtendcolrowMatch(BlockHandler* block);
  BlockList ExtendbombMatch(BlockHandler* block);
  BlockList BigpopMatch(BlockHandler* block);
  BlockList GetPopTargetBlockLists(const Data::BlockInfo& info);
  // The touching items a tapped item merges with, the item first; with `isChangeState`
  // the tapped item's info becomes the merged kind (its view is not refreshed).
  BlockList GetItemCompose(BlockHandler* block, bool isChangeState);
  void SetBlockState();
  static bool IsVaildNormalTouchBlock(const Data::BlockInfo& info);
  static bool IsVaildCombinationTouchBlock(const Data::BlockInfo& info);
  bool IsVaildItemCrushBlock(Point point) const;
  PointList GetNeighborPoints(Point point) const;

  // ---- gravity, hints, move test, reshuffle ----
  void SetMoveBlockPoint();
  void SetMovePoint(BlockHandler* block);
  static bool IsFixedBlock(const BlockHandler* checkBlock);
  int32_t GetFinalY(int32_t x, DirectionType type) const;
  BlockList GetFinalSinker() const;
  std::vector<BlockList> GetHintLists();
  void StartHintAnimation(const BlockList& hintList);
  void StopHintAnimation();
  bool CheckVaild();
  bool IsGameOverMap();
  void ResetBlock();
  // False when no reshuffle pass can ever give a move: every pair of touching playable
  // blocks keeps colours that differ (potions, time bombs, chameleons, or jewels whose
  // weights share no colour), and no item stands on a free cell. A caller that reshuffles
  // until CheckVaild holds stops on false instead of looping for ever.
  bool CanResetBlockMakeMove();

  // ---- obstacles ----
  BlockList GetIceNeighbor();
  BlockList GetChameleon();
  BlockList GetCobra();
  BlockList GetTimebomb();
  BlockList GetNormalBlock();
  bool IsTimebombZero();
  int32_t GetBlockTypeCount(const Data::BlockInfo& info);
  PointList GetBlockTypePoints(const Data::BlockInfo& info);
  PointList GetLayerTypePoints(const Data::LayerInfo& info);
  BlockList ChangeColRow();
  BlockList ChangeMirror();
  LayerList ChangeTrapLayer();
  PointList GetVaildDustManPoints();
  LayerList GetDustLayers();
  LayerList ChangeDustLayer();

 private:
  // What the whole-board queries need of one cell, read once from its views.
  struct Cell {
    BlockHandler* view = nullptr;  // extant block only
    int32_t blockType = 0;
    int32_t blockColor = 0;
    int32_t detailType = 0;
    int32_t blockLife = 0;
  };
  struct Scan {
    CellMask layer = 0;  // cells with a layer view
    CellMask free = 0;   // ... that is not covering
    CellMask extant = 0;
    CellMask item = 0;   // extant items, any layer
    CellMask touch = 0;  // extant normal-touchable blocks on free cells
    CellMask chest = 0;  // extant treasure chests on free cells
    std::array<Cell, CellMaskLayout::kMaxCells> cells{};
  };

  void ReadCells(Scan& scan) const;
  bool InGrid(Point p) const { return blocks.Contains(p); }
  LayerHandler* LayerAt(int32_t x, int32_t y) const { return layers.Contains(x, y) ? layers.At(x, y).get() : nullptr; }
  bool IsFreeCell(int32_t x, int32_t y) const {
    const LayerHandler* layer = LayerAt(x, y);
    return layer && !IsCoveringLayer(static_cast<LayerType>(layer->info.layerType));
  }
  // Appends the extant, item-hittable block of (x, y) unless it is `item` itself.
  void AddBlastTarget(BlockList& list, const BlockHandler* item, int32_t x, int32_t y) const;
  BlockList ColourBlast(BlockHandler* block, bool withItem);
  BlockList ConvertingBlast(BlockHandler* block, bool toBomb);
  void Refresh(BlockHandler* view);
  void RefreshLayer(Point point, LayerHandler* view);
  void InitStateOfExtant();

  CellMaskLayout layout_;
};

}  // namespace board
