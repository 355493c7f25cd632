#include "src/scene/kit/BGStretch.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

void BGStretch::StretchScale() {
  const engine::Camera* c = cam.get();
  const engine::Renderer* renderer = GetComponent<engine::Renderer>();
  const engine::Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
  auto found = material && !material->texture.empty()
                   ? engine::SpriteLibrary::Current().Find(material->textureCollection, material->texture)
                   : engine::SpriteLibrary::Found{};
  if (!c || !found || found.sprite->height <= 0) {
    SvcPlatform::Diagnostics::Debugger::LogError("BGStretch : " + gameObject()->name() +
                                                 " needs a camera and a material with a main texture");
    return;
  }
  const float e = static_cast<float>(found.sprite->width) / static_cast<float>(found.sprite->height);
  const engine::Rect view = c->WorldRect();
  if (e > view.width / view.height) transform().SetLocalScale({view.height * e, view.height, 1});
  else transform().SetLocalScale({view.width, view.width / e, 1});
}

}  // namespace scene
