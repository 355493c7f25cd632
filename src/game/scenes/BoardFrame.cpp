#include "src/game/scenes/BoardFrame.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/board/model/BlockGrid.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/PopupAnimation.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

constexpr int kBoardSide = 9;

bool IsBoardCell(const Data::LevelData& level, int x, int y) {
  if (!level.layerInfo) return false;
  const auto at = static_cast<size_t>(y + kBoardSide * x);
  return at < level.layerInfo->size() &&
         board::IsBoardLayer(static_cast<board::LayerType>((*level.layerInfo)[at].layerType));
}

}  // namespace

bool BoardFrame::FitCells(const engine::Object* top, const engine::Object* bottom, board::BlockGrid* grid,
                          const std::string& who) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    Debugger::LogError(who + ".SetCoordinate : no camera; the cell size stays as it is");
    return false;
  }
  const engine::Rect view = cam->WorldRect();
  float height = view.height;
  if (top && bottom) height = top->transform().position().y - bottom->transform().position().y;
  float c = (view.width - 0.3f) / 9.0f;
  if (9.0f * c > height) c = height / 9.0f;
  if (!(c > 0)) {
    Debugger::LogError(who + ".SetCoordinate : the board has no room (" + std::to_string(c) +
                       "); the cell size stays as it is");
    return false;
  }
  board::Coordinate::sizeX = 0.98f * c;
  board::Coordinate::sizeY = c;
  // Blocks entering from beyond the board, or leaving it, are seen only on it.
  if (grid) {
    auto* clip = grid->GetComponent<engine::ClipRect>();
    if (!clip) clip = grid->gameObject()->AddComponent<engine::ClipRect>();
    const float w = static_cast<float>(board::Coordinate::width) * board::Coordinate::sizeX;
    const float h = static_cast<float>(board::Coordinate::height) * board::Coordinate::sizeY;
    clip->rect = {-w / 2, -h / 2, w, h};
  }
  return true;
}

bool BoardFrame::CentreOf(const Data::LevelData& level, const engine::Object* top, const engine::Object* bottom,
                          engine::Vec3& at) {
  int minX = kBoardSide, maxX = -1, minY = kBoardSide, maxY = -1;
  for (int x = 0; x < kBoardSide; ++x)
    for (int y = 0; y < kBoardSide; ++y) {
      if (!IsBoardCell(level, x, y)) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  if (maxX < 0) return false;
  float mid = 0;
  if (top && bottom) mid = (top->transform().position().y + bottom->transform().position().y) / 2;
  at = {board::Coordinate::sizeX * static_cast<float>(kBoardSide - 1 - minX - maxX) / 2,
        board::Coordinate::sizeY * static_cast<float>(kBoardSide - 1 - minY - maxY) / 2 + mid, 0};
  return true;
}

std::vector<foundation::Point> BoardFrame::StepCells(const TutorialInfo::Tutorial& step, board::BlockGrid* grid) {
  std::vector<foundation::Point> cells;
  if (!grid) return cells;
  if (step.tutorialType == TutorialInfo::TutorialType::BLOCKTYPE)
    for (const Data::BlockInfo& b : step.Blocks())
      for (const auto& p : grid->GetBlockTypePoints(b)) cells.push_back(p);
  if (step.tutorialType == TutorialInfo::TutorialType::LAYERTYPE)
    for (const Data::LayerInfo& l : step.Layers())
      for (const auto& p : grid->GetLayerTypePoints(l)) cells.push_back(p);
  return cells;
}

void BoardFrame::AimPanel(scene::PopupAnimation* animation, const TutorialInfo::Tutorial& step) {
  if (!animation) return;
  const bool below = step.position >= 0;
  animation->SetShowDirection(below ? scene::DIRECTION::DOWN : scene::DIRECTION::UP);
  animation->SetCloseDirection(below ? scene::DIRECTION::UP : scene::DIRECTION::DOWN);
}

BoardFrame::StepAnswer BoardFrame::ReadAnswer(const std::any& result) {
  StepAnswer answer;
  if (const auto* values = std::any_cast<std::vector<std::any>>(&result); values && values->size() >= 2) {
    if (const auto* p = std::any_cast<foundation::Point>(&(*values)[0])) answer.tapped = *p;
    if (const auto* s = std::any_cast<bool>(&(*values)[1])) answer.skipped = *s;
  }
  return answer;
}

}  // namespace game
