#include "src/devtools/editor/EditCtrl.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/scene/Widget.h"

namespace devtools {

using board::BlockBlocker;
using board::BlockType;
using board::Coordinate;

namespace {

constexpr int32_t kPrimaryButton = 0;
constexpr int32_t kSecondaryButton = 1;

bool IsBlocker(const Data::BlockInfo& info, BlockBlocker kind) {
  return info.blockType == static_cast<int32_t>(BlockType::BLOCKER) && info.detailType == static_cast<int32_t>(kind);
}

Data::BlockInfo PlainBlock() { return Data::BlockInfo(static_cast<int32_t>(BlockType::NORMAL), 0, 0, 0); }

// Entry y + width·x of a level's cell array, when the level has that many entries.
template <class T>
const T* Entry(const std::optional<std::vector<T>>& cells, int32_t x, int32_t y) {
  const int32_t i = Coordinate::LevelIndex(x, y);
  if (!cells || i < 0 || static_cast<size_t>(i) >= cells->size()) return nullptr;
  return &(*cells)[static_cast<size_t>(i)];
}

}  // namespace

void EditCtrl::Awake() {
  if (grid) return;
  engine::Object* board = engine::Object::Create("BlockGrid", gameObject());
  grid = board->AddComponent<board::BlockGrid>();
  grid->Init();
}

void EditCtrl::Update() {
  if (!engine::Input::GetMouseButton(kPrimaryButton) && !engine::Input::GetMouseButton(kSecondaryButton)) {
    lastRefused_.reset();
    return;
  }
  // A touch screen reports the finger; a mouse alone has no touch, only its position.
  engine::Vec3 position = engine::Input::mousePosition();
  if (engine::Input::touchCount() > 0) {
    const engine::Vec2 touch = engine::Input::GetTouch(0).position;
    position = {touch.x, touch.y, 0};
  }
  if (engine::Input::GetMouseButton(kPrimaryButton)) OnMouseLeftDrag(position);
  else OnMouseRightDrag(position);
}

std::optional<Point> EditCtrl::CellAt(engine::Vec3 mousePosition) const {
  const engine::Camera* camera = viewCamera ? viewCamera.get() : engine::Camera::main();
  if (!camera || !grid) return std::nullopt;
  const engine::Vec3 world = camera->ScreenToWorldPoint({mousePosition.x, mousePosition.y, 0});
  const Point cell = Coordinate::WorldToPuzzle(grid->transform().InverseTransformPoint(world));
  if (cell.x < 0 || cell.y < 0 || cell.x > Coordinate::width - 1 || cell.y > Coordinate::height - 1)
    return std::nullopt;
  return cell;
}

void EditCtrl::OnMouseLeftDrag(engine::Vec3 mousePosition) {
  if (auto cell = CellAt(mousePosition)) PaintCell(*cell);
}

void EditCtrl::OnMouseRightDrag(engine::Vec3 mousePosition) {
  if (auto cell = CellAt(mousePosition)) EraseCell(*cell);
}

bool EditCtrl::HasBlock(Point cell) const { return grid->blocks(cell.x, cell.y).get() != nullptr; }

void EditCtrl::PlaceBlock(Point cell, const Data::BlockInfo& info) {
  grid->CreateBlock(gameObject(), cell, info, std::vector<int32_t>(), true);
}

void EditCtrl::PaintCell(Point cell) {
  if (!grid || !Coordinate::Contains(cell)) return;
  switch (editType) {
    case EditType::LAYER:
      if (!currentLayerInfo) return;
      grid->CreateLayer(cell, Data::LayerInfo(currentLayerInfo->layerType), board::BlockSinkerDirection::NONE);
      if (!HasBlock(cell)) PlaceBlock(cell, PlainBlock());
      return;
    case EditType::BLOCK:
      if (!currentBlockInfo) return;
      if (IsBlocker(*currentBlockInfo, BlockBlocker::CRYSTAL)) PaintCrystal(cell);
      else PlaceBlock(cell, *currentBlockInfo);
      return;
    case EditType::DIRECTION: {
      if (!currentDirectionInfo) return;
      Data::DirectionInfo info;
      info.directionType = currentDirectionInfo->directionType;
      for (int32_t x = 0; x < Coordinate::width; ++x) {
        grid->CreateDirection({x, cell.y}, info);
        const size_t i = static_cast<size_t>(Coordinate::LevelIndex(x, cell.y));
        if (i < directionWidgets.size() && directionWidgets[i]) directionWidgets[i]->SetData(info);
      }
      return;
    }
  }
}

void EditCtrl::PaintCrystal(Point cell) {
  const board::BlockHandler* there = grid->blocks(cell.x, cell.y).get();
  if (there && IsBlocker(there->info, BlockBlocker::CRYSTALNEIGHBOR)) return;
  // A crystal covers its cell and the three above and to the right of it.
  if (cell.x + 1 >= Coordinate::width || cell.y + 1 >= Coordinate::height) {
    if (lastRefused_ != cell)
      engine::Console::LogWarning("EditCtrl: a crystal covers 2 x 2 cells and (" + std::to_string(cell.x) + ", " +
                                  std::to_string(cell.y) + ") is in the " +
                                  (cell.x + 1 >= Coordinate::width ? "last column" : "last row") +
                                  "; the crystal is not placed");
    lastRefused_ = cell;
    return;
  }
  PlaceBlock(cell, *currentBlockInfo);
  const Data::BlockInfo neighbour(currentBlockInfo->blockType, static_cast<int32_t>(BlockBlocker::CRYSTALNEIGHBOR), 0,
                                  currentBlockInfo->blockColor);
  for (const Point p : {Point{cell.x + 1, cell.y}, Point{cell.x + 1, cell.y + 1}, Point{cell.x, cell.y + 1}})
    PlaceBlock(p, neighbour);
}

void EditCtrl::EraseCell(Point cell) {
  if (!grid || !Coordinate::Contains(cell)) return;
  switch (editType) {
    case EditType::LAYER:
      grid->LayerDestroy(cell);
      grid->BlockDestroy(cell);
      return;
    case EditType::BLOCK:
      grid->BlockDestroy(cell);
      return;
    case EditType::DIRECTION:
      return;
  }
}

void EditCtrl::LevelLoad(const std::shared_ptr<Data::LevelData>& level) {
  currentLevel = level ? level : std::make_shared<Data::LevelData>();
  grid->Init();
  GenerateDirection();
  GenerateLayer();
  GenerateBlock();
}

void EditCtrl::Init() { grid->Init(); }

void EditCtrl::Delete() { grid->Init(); }

void EditCtrl::GenerateDirection() {
  for (auto& view : directionWidgets)
    if (view) engine::Object::Destroy(view->gameObject());
  directionWidgets.clear();
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y) {
      const Data::DirectionInfo* entry = currentLevel ? Entry(currentLevel->directionInfo, x, y) : nullptr;
      grid->CreateDirection({x, y}, entry ? std::optional<Data::DirectionInfo>(*entry) : std::nullopt);
      board::DirectionHandler* view = scene::Widget::Create<board::DirectionHandler>();
      if (!view) {
        directionWidgets.emplace_back();  // keeps every later view at its cell's entry
        continue;
      }
      engine::Transform& t = view->transform();
      t.SetParent(&transform(), false);
      engine::Vec3 position = Coordinate::PuzzleToWorld(Point{x, y});
      position.z -= 1;
      t.SetLocalPosition(position);
      view->gameObject()->SetName("direction");
      t.SetLocalScale({Coordinate::sizeX, Coordinate::sizeX, Coordinate::sizeX});
      view->SetData(entry ? *entry : Data::DirectionInfo());
      directionWidgets.emplace_back(view);
    }
}

void EditCtrl::GenerateLayer() {
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (const Data::LayerInfo* entry = currentLevel ? Entry(currentLevel->layerInfo, x, y) : nullptr)
        grid->CreateLayer({x, y}, *entry, board::BlockSinkerDirection::NONE);
}

void EditCtrl::GenerateBlock() {
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (const Data::BlockInfo* entry = currentLevel ? Entry(currentLevel->blockInfo, x, y) : nullptr)
        PlaceBlock({x, y}, *entry);
}

void EditCtrl::InitFull() {
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y) {
      if (grid->layers(x, y).get()) continue;
      grid->CreateLayer({x, y}, Data::LayerInfo(static_cast<int32_t>(board::LayerType::NONE)),
                        board::BlockSinkerDirection::NONE);
      PlaceBlock({x, y}, PlainBlock());
    }
}

void EditCtrl::SetLayer(std::shared_ptr<Data::LayerInfo> layerInfo) {
  currentLayerInfo = std::move(layerInfo);
  editType = EditType::LAYER;
}

void EditCtrl::SetBlock(std::shared_ptr<Data::BlockInfo> blockInfo) {
  currentBlockInfo = std::move(blockInfo);
  editType = EditType::BLOCK;
}

void EditCtrl::SetDirection(std::shared_ptr<Data::DirectionInfo> directionInfo) {
  currentDirectionInfo = std::move(directionInfo);
  editType = EditType::DIRECTION;
}

}  // namespace devtools
