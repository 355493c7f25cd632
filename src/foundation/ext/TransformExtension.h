#pragma once
// Layers of a whole subtree, full path names and a reset of a local transform.
#include <string>

#include "engine/core/Transform.h"

namespace SvcModule::Utility {

class TransformExtension {
 public:
  // The object first, then each child's subtree in child order.
  static void ChangeLayersRecursively(engine::Transform& trans, int layer);
  // By layer name; a name no layer has is logged and changes nothing (an object on no
  // layer would vanish from every camera and every ray).
  static void ChangeLayersRecursively(engine::Transform& trans, const std::string& name);
  // "Root/Child/Grandchild".
  static std::string GetFullName(const engine::Transform& trans);
  // Local position zero, scale one, no rotation.
  static void SetDefault(engine::Transform& trans);
};

}  // namespace SvcModule::Utility
