#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderRegistry* RenderRegistry::Of(App* app) { return app ? &app->Service<RenderRegistry>() : nullptr; }

template <class T>
void RenderRegistry::List<T>::Add(T* item) {
  if (refs.size() >= pruneAt) {
    Live();
    pruneAt = std::max<size_t>(64, refs.size() * 2);
  }
  refs.emplace_back(item);
}

template <class T>
std::vector<T*> RenderRegistry::List<T>::Live() {
  std::vector<T*> out;
  out.reserve(refs.size());
  size_t keep = 0;
  for (size_t i = 0; i < refs.size(); ++i) {
    T* p = refs[i].get();
    if (!p) continue;
    out.push_back(p);
    if (keep != i) refs[keep] = std::move(refs[i]);
    ++keep;
  }
  refs.resize(keep);
  return out;
}

void RenderRegistry::Add(Camera* camera) { cameras_.Add(camera); }
void RenderRegistry::Add(Renderer* renderer) { renderers_.Add(renderer); }
void RenderRegistry::Add(ClipRect* clip) { clips_.Add(clip); }

std::vector<Camera*> RenderRegistry::Cameras() { return cameras_.Live(); }
std::vector<Renderer*> RenderRegistry::Renderers() { return renderers_.Live(); }
std::vector<ClipRect*> RenderRegistry::Clips() { return clips_.Live(); }

}  // namespace engine
