#include "src/scene/kit/ScreenStretch.h"

#include "engine/core/Object.h"
#include "src/scene/Scene.h"

namespace scene {

engine::Routine ScreenStretch::CoStart() {
  for (int round = 0; round < 5; ++round) {
    if (const engine::Camera* c = cam.get()) {
      const float width = c->WorldRect().width;
      if (width != screenSize) {
        screenSize = width;
        StretchScale();
      }
    }
    co_await engine::WaitSeconds(1);
  }
}

void ScreenStretch::StretchScale() {
  const engine::Camera* c = cam.get();
  if (!c) return;
  transform().SetLocalScale({1, 1, 1});
  const Bounds content = Scene::GetRenderBound(gameObject());
  const float ex = content.size.x / 2, ey = content.size.y / 2;
  if (!(ex > 0) || !(ey > 0)) return;  // nothing drawn: nothing to fit
  const engine::Rect view = c->WorldRect();
  const float s = (2 * ex) / (2 * ey) > view.width / view.height ? view.height / (2 * ey) : view.width / (2 * ex);
  transform().SetLocalScale({s, s, s});
}

}  // namespace scene
