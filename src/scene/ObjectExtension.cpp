#include "src/scene/ObjectExtension.h"

#include "engine/render/Camera.h"
#include "src/scene/IHandlerBase.h"

namespace SvcModule::Core {

engine::Component* ObjectExtension::GetHandler(engine::Object* go) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (dynamic_cast<scene::IHandlerBase*>(c.get())) return c.get();
  return nullptr;
}

engine::Camera* ObjectExtension::FindCameraForObject(engine::Object* go) {
  for (engine::Object* o = go; o; o = o->parent()) {
    if (!GetHandler(o)) continue;
    if (auto* cam = o->GetComponentInChildren<engine::Camera>(false)) return cam;
  }
  return nullptr;
}

}  // namespace SvcModule::Core
