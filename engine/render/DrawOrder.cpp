#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

std::vector<CameraPass> BuildDrawOrder() {
  std::vector<CameraPass> passes;
  auto* reg = RenderRegistry::Of(App::TryCurrent());
  if (!reg) return passes;
  struct Item {
    Renderer* r;
    float z;
    int layer;
  };
  std::vector<Item> items;
  for (Renderer* r : reg->Renderers())
    if (r->isActiveAndEnabled() && !r->isDestroying())
      items.push_back({r, r->transform().position().z, r->gameObject()->layer});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.z != b.z) return a.z > b.z;
    return a.r->sortingOrder < b.r->sortingOrder;
  });
  for (Camera* cam : Camera::AllCameras()) {
    CameraPass pass{cam, {}};
    for (auto& it : items)
      if (cam->Sees(it.layer)) pass.renderers.push_back(it.r);
    passes.push_back(std::move(pass));
  }
  return passes;
}

}  // namespace engine
