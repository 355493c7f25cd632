#include "src/game/scenes/SafeAreaControl.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "src/store/AdManager.h"

namespace game {

void SafeAreaControl::Refresh() {
  const engine::Rect safe = engine::Screen::safeArea();
  const int height = engine::Screen::height();
  const float inset = isBottom ? safe.y : static_cast<float>(height) - (safe.height + safe.y);
  const engine::Camera* cam = engine::Camera::main();
  posy = cam && height > 0 ? inset * (2 * cam->orthographicSize) / static_cast<float>(height) : 0;
  transform().SetLocalPosition({0, isBottom ? posy : -posy, 0});
}

void SafeAreaControl::OnEnable() {
  if (const store::AdManager* ads = store::AdManager::Instance()) isAdsOn = ads->Running();
  Refresh();
}

void SafeAreaControl::Update() {
  const store::AdManager* ads = store::AdManager::Instance();
  if (!ads || ads->Running() == isAdsOn) return;
  isAdsOn = ads->Running();
  Refresh();
}

}  // namespace game
