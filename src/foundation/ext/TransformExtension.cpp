#include "src/foundation/ext/TransformExtension.h"

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "src/foundation/ext/Layers.h"

namespace SvcModule::Utility {

void TransformExtension::ChangeLayersRecursively(engine::Transform& trans, int layer) {
  trans.gameObject()->layer = layer;
  for (engine::Transform* child : trans.children()) ChangeLayersRecursively(*child, layer);
}

void TransformExtension::ChangeLayersRecursively(engine::Transform& trans, const std::string& name) {
  int layer = foundation::Layers::NameToLayer(name);
  if (layer < 0) {
    engine::Console::LogError("TransformExtension.ChangeLayersRecursively : no layer named \"" + name + "\" (" +
                              GetFullName(trans) + " left unchanged)");
    return;
  }
  ChangeLayersRecursively(trans, layer);
}

std::string TransformExtension::GetFullName(const engine::Transform& trans) {
  const std::string& own = trans.gameObject()->name();
  return trans.parent() ? GetFullName(*trans.parent()) + "/" + own : own;
}

void TransformExtension::SetDefault(engine::Transform& trans) {
  trans.SetLocalPosition({0, 0, 0});
  trans.SetLocalScale({1, 1, 1});
  trans.SetLocalEulerAngles({0, 0, 0});
}

}  // namespace SvcModule::Utility
