#pragma once
// The level editor's board painter: turns mouse drags into layers, blocks and fall
// directions on the editor's board, and shows a level record on it. The board is the
// game's own board model, with its views in edit mode (no taps, colours left RANDOM).
// Every placement stores a copy of the record painted with, so a later palette change
// does not alter cells already painted.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/board/model/BlockGrid.h"
#include "src/board/view/DirectionHandler.h"
#include "src/devtools/editor/EditType.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/toolkit/Point.h"

namespace engine {
class Camera;
}

namespace devtools {

using foundation::Point;

class EditCtrl : public engine::Component {
 public:
  // Turns pointer positions into world positions; the main camera when unset.
  engine::Ref<engine::Camera> viewCamera;
  engine::Ref<board::BlockGrid> grid;
  std::shared_ptr<Data::LevelData> currentLevel;
  // The palette previews' own records: a palette change alters what is painted next.
  std::shared_ptr<Data::BlockInfo> currentBlockInfo;
  std::shared_ptr<Data::LayerInfo> currentLayerInfo;
  std::shared_ptr<Data::DirectionInfo> currentDirectionInfo;
  EditType editType = EditType::DIRECTION;
  // One per cell, entry y + 9x: the order of a level's cell arrays.
  std::vector<engine::Ref<board::DirectionHandler>> directionWidgets;

  // Makes the board (a child object) when none is set, cleared and ready to paint.
  void Awake() override;
  // While the primary button is held the pointer paints; else the secondary one erases.
  void Update() override;

  // Paint or erase at a screen position (pixels, origin bottom-left).
  void OnMouseLeftDrag(engine::Vec3 mousePosition);
  void OnMouseRightDrag(engine::Vec3 mousePosition);
  // The cell under a screen position; none off the board or without a camera.
  std::optional<Point> CellAt(engine::Vec3 mousePosition) const;
  // The same two strokes on a cell; cells off the board are ignored.
  void PaintCell(Point cell);
  void EraseCell(Point cell);

  // Shows a level on the board (none shows an empty board).
  void LevelLoad(const std::shared_ptr<Data::LevelData>& level);
  void Init();
  void Delete();
  void GenerateDirection();
  void GenerateLayer();
  void GenerateBlock();
  // Every cell without a layer gets a plain layer and a block of random colour.
  void InitFull();

  void SetLayer(std::shared_ptr<Data::LayerInfo> layerInfo);
  void SetBlock(std::shared_ptr<Data::BlockInfo> blockInfo);
  void SetDirection(std::shared_ptr<Data::DirectionInfo> directionInfo);

 private:
  void PaintCrystal(Point cell);
  void PlaceBlock(Point cell, const Data::BlockInfo& info);
  bool HasBlock(Point cell) const;
  // A held drag paints the same cell every frame: a refusal is told once per cell.
  std::optional<Point> lastRefused_;
};

}  // namespace devtools
