#pragma once
// Single components of a local position or scale, and components found by child path.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tollary {

class TransformExt {
 public:
  static void SetLocalPositionX(engine::Transform& tr, float x) { auto p = tr.localPosition(); p.x = x; tr.SetLocalPosition(p); }
  static void SetLocalPositionY(engine::Transform& tr, float y) { auto p = tr.localPosition(); p.y = y; tr.SetLocalPosition(p); }
  static void SetLocalPositionZ(engine::Transform& tr, float z) { auto p = tr.localPosition(); p.z = z; tr.SetLocalPosition(p); }
  static void SetLocalPositionXY(engine::Transform& tr, float x, float y) {
    auto p = tr.localPosition();
    p.x = x;
    p.y = y;
    tr.SetLocalPosition(p);
  }
  static void AddLocalPositionX(engine::Transform& tr, float x) { SetLocalPositionX(tr, tr.localPosition().x + x); }
  static void AddLocalPositionY(engine::Transform& tr, float y) { SetLocalPositionY(tr, tr.localPosition().y + y); }
  static void AddLocalPositionZ(engine::Transform& tr, float z) { SetLocalPositionZ(tr, tr.localPosition().z + z); }
  static void SetLocalScaleXY(engine::Transform& tr, float x, float y) {
    auto s = tr.localScale();
    s.x = x;
    s.y = y;
    tr.SetLocalScale(s);
  }
  // The T on the descendant named by "child/grandchild/..."; null when there is no such
  // descendant or it has no T.
  template <class T>
  static T* GetChildComponentNamed(const engine::Transform& parent, const std::string& path) {
    engine::Transform* child = parent.Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
  }
};

}  // namespace Tollary
