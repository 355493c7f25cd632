#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderRegistry* RenderRegistry::Of(App* app) { return app ? &app->Service<RenderRegistry>() : nullptr; }

void RenderRegistry::Add(Camera* camera) { cameras_.emplace_back(camera); }
void RenderRegistry::Add(Renderer* renderer) { renderers_.emplace_back(renderer); }
void RenderRegistry::Add(ClipRect* clip) { clips_.emplace_back(clip); }

namespace {
template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& refs) {
  std::vector<T*> out;
  out.reserve(refs.size());
  size_t keep = 0;
  for (size_t i = 0; i < refs.size(); ++i) {
    T* p = refs[i].get();
    if (!p) continue;
    out.push_back(p);
    if (keep != i) refs[keep] = refs[i];
    ++keep;
  }
  refs.resize(keep);
  return out;
}
}  // namespace

std::vector<Camera*> RenderRegistry::Cameras() { return Live(cameras_); }
std::vector<Renderer*> RenderRegistry::Renderers() { return Live(renderers_); }
std::vector<ClipRect*> RenderRegistry::Clips() { return Live(clips_); }

}  // namespace engine
