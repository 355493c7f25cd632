#include "src/game/scenes/LevelPageHandler.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "src/game/scenes/LevelHandler.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/Root.h"

namespace game {

namespace {
constexpr float kLeft = -4, kStep = 2.6666667f;
}

LevelPageHandler* LevelPageHandler::Build(engine::Object* parent, const char* name, float y, float rowHeight) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition({0, y, 0});
  auto* page = o->AddComponent<LevelPageHandler>();
  float x = kLeft, rowY = 0;
  for (int k = 0; k < kPerPage; ++k) {
    LevelHandler* button = LevelHandler::Build(o);
    button->transform().SetLocalPosition({x, rowY, -1});
    page->levels.emplace_back(button);
    x += kStep;
    if ((k + 1) % kColumns == 0) {
      x = kLeft;
      rowY -= rowHeight;
    }
  }
  return page;
}

void LevelPageHandler::ChangePage(int index) {
  // A page past the last level still takes its place number (showing nothing): were it
  // refused, the page would keep an old number at its new place and never leapfrog back
  // when the list returns towards the first levels, leaving rows empty.
  if (index < 0) return;
  currentIndex = index;
  auto data = Root::Data();
  const int have = data && data->levelData ? static_cast<int>(data->levelData->size()) : 0;
  for (int k = 0; k < static_cast<int>(levels.size()); ++k) {
    LevelHandler* button = levels[static_cast<size_t>(k)].get();
    if (!button) continue;
    const int levelIndex = kPerPage * index + k;
    const bool shown = levelIndex < levelCount && levelIndex < have;
    button->gameObject()->SetActive(shown);
    if (!shown) continue;
    char objectName[24];
    std::snprintf(objectName, sizeof objectName, "%03d.Level", levelIndex);
    button->gameObject()->SetName(objectName);
    button->SetData((*data->levelData)[static_cast<size_t>(levelIndex)]);
  }
}

void LevelPageHandler::Update() { Follow(true); }

void LevelPageHandler::Refresh() { Follow(false); }

void LevelPageHandler::Follow(bool byDirection) {
  engine::Vec3 at = transform().position();
  const int direction = LevelSceneHandler::Direction;
  if (at.y >= kTopEdge && (!byDirection || direction == 1)) {
    const int c = static_cast<int>(std::trunc((at.y - kTopEdge) / kLeapfrog)) + 1;
    at.y -= kLeapfrog * static_cast<float>(c);
    ChangePage(currentIndex + 2 * c);
  } else if (at.y <= kBottomEdge && (!byDirection || direction == -1)) {
    const bool canMove = currentIndex >= 2;
    if (byDirection && !canMove) return;
    const int c = std::abs(static_cast<int>(std::trunc((at.y - kBottomEdge) / kLeapfrog))) + 1;
    ChangePage(currentIndex - 2 * c);
    if (!canMove) return;
    at.y += kLeapfrog * static_cast<float>(c);
  } else {
    return;
  }
  transform().SetPosition(at);
}

}  // namespace game
