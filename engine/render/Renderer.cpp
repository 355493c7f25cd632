#include "engine/render/Renderer.h"

#include "engine/core/App.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Renderer::Awake() {
  if (auto* reg = RenderRegistry::Of(App::TryCurrent())) reg->Add(this);
}

}  // namespace engine
