#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The clip of every object on the way up, worked out once per object per frame.
class ClipResolver {
 public:
  explicit ClipResolver(const std::vector<ClipRect*>& clips) {
    for (ClipRect* c : clips)
      if (c->isActiveAndEnabled() && !c->isDestroying()) own_[&c->transform()].push_back(c->WorldRect());
  }
  bool any() const { return !own_.empty(); }

  std::optional<Rect> Of(const Transform* t) {
    if (!t) return std::nullopt;
    if (auto it = resolved_.find(t); it != resolved_.end()) return it->second;
    std::optional<Rect> clip = Of(t->parent());
    if (auto it = own_.find(t); it != own_.end())
      for (const Rect& r : it->second) clip = clip ? Intersect(*clip, r) : r;
    resolved_.emplace(t, clip);
    return clip;
  }

 private:
  std::unordered_map<const Transform*, std::vector<Rect>> own_;
  std::unordered_map<const Transform*, std::optional<Rect>> resolved_;
};

}  // namespace

std::vector<CameraPass> BuildDrawOrder() {
  std::vector<CameraPass> passes;
  auto* reg = RenderRegistry::Of(App::TryCurrent());
  if (!reg) return passes;
  struct Item {
    DrawItem draw;
    float z;
    int layer;
  };
  ClipResolver clips(reg->Clips());
  std::vector<Item> items;
  for (Renderer* r : reg->Renderers()) {
    if (!r->isActiveAndEnabled() || r->isDestroying()) continue;
    std::optional<Rect> clip = clips.any() ? clips.Of(&r->transform()) : std::nullopt;
    if (clip && (clip->width <= 0 || clip->height <= 0)) continue;  // clipped away whole
    items.push_back({{r, clip}, r->transform().position().z, r->gameObject()->layer});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.z != b.z) return a.z > b.z;
    return a.draw.renderer->sortingOrder < b.draw.renderer->sortingOrder;
  });
  for (Camera* cam : Camera::AllCameras()) {
    CameraPass pass{cam, {}};
    for (auto& it : items)
      if (cam->Sees(it.layer) && cam->SeesDepth(it.z)) pass.items.push_back(it.draw);
    passes.push_back(std::move(pass));
  }
  return passes;
}

}  // namespace engine
