#include "src/game/autoplay/ScriptedPlayer.h"

#include "engine/render/Camera.h"
#include "src/board/model/BlockGrid.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"
#include "src/scene/Scene.h"

namespace game {

using board::BlockHandler;
using board::BlockType;

int ScriptedPlayer::Worth(const BlockHandler* b) const {
  int worth = 0;
  for (const auto& m : ctrl_.missions) {
    const board::PuzzleMission* mission = m.get();
    if (!mission || !mission->gameObject()->activeSelf() || mission->IsSuccess()) continue;
    const Data::MissionInfo& goal = mission->missionInfo;
    if (goal.missionType != static_cast<int32_t>(board::MissionType::BLOCK) || goal.type != b->info.blockType) continue;
    if (goal.blockColor != 0 && goal.blockColor != b->info.blockColor) continue;
    if (goal.type == static_cast<int32_t>(BlockType::BLOCKER) && goal.detailType != b->info.detailType) continue;
    worth += 10;
  }
  return worth;
}

namespace {
// The layers a plain tap is taken through.
bool Tappable(const board::LayerHandler* layer) {
  const auto kind = static_cast<board::LayerType>(layer->info.layerType);
  return kind == board::LayerType::NONE || kind == board::LayerType::BUBBLE || kind == board::LayerType::UNLOCK;
}
}  // namespace

BlockHandler* ScriptedPlayer::Choose() const {
  board::BlockGrid* grid = ctrl_.grid.get();
  if (!grid) return nullptr;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      BlockHandler* b = grid->blocks(x, y).get();
      board::LayerHandler* layer = grid->layers(x, y).get();
      if (board::BlockGrid::IsExtantBlock(b) && b->info.blockType == static_cast<int32_t>(BlockType::ITEM) && layer &&
          !board::IsCoveringLayer(static_cast<board::LayerType>(layer->info.layerType)))
        return b;
    }
  BlockHandler* best = nullptr;
  int bestScore = -1;
  for (const auto& group : grid->GetHintLists()) {
    // A group may reach under jam, which refuses the tap itself: the tap goes to a block
    // of the group that takes it.
    BlockHandler* tap = nullptr;
    for (BlockHandler* b : group)
      if (board::LayerHandler* layer = b ? grid->layers[b->point].get() : nullptr; b && (!layer || Tappable(layer))) {
        tap = b;
        break;
      }
    if (!tap) continue;
    int score = static_cast<int>(group.size());
    for (const BlockHandler* b : group) score += Worth(b);
    for (const BlockHandler* b : grid->GetMatchSide(group)) score += Worth(b);
    if (score > bestScore) {
      bestScore = score;
      best = tap;
    }
  }
  return best;
}

std::optional<engine::Vec3> ScriptedPlayer::TutorialTap() {
  engine::Object* popup = scene::Scene::CurrentPopup();
  if (!popup || scene::Scene::IsPopupShowing() || scene::Scene::IsPopupClosing()) return std::nullopt;
  auto* tutorial = popup->GetComponent<TutorialPopupHandler>();
  if (!tutorial) return std::nullopt;
  for (const auto* masks : {&tutorial->tutorialMasks, &tutorial->itemMasks})
    for (const auto& mask : *masks)
      if (mask) return mask->transform().position();
  if (tutorial->nextBtn && tutorial->nextBtn->activeInHierarchy()) return tutorial->nextBtn->transform().position();
  return std::nullopt;
}

std::optional<engine::Vec2> ScriptedPlayer::NextTap() const {
  const engine::Camera* cam = engine::Camera::main();
  if (auto step = TutorialTap(); step && cam) return cam->WorldToScreenPoint(*step).xy();
  if (scene::Scene::IsPopupOpen()) return std::nullopt;
  const BlockHandler* b = Choose();
  if (!b || !cam) return std::nullopt;
  return cam->WorldToScreenPoint(b->transform().position()).xy();
}

}  // namespace game
