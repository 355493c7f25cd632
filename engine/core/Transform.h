#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

// Position, rotation and scale of an object, and its place in the hierarchy.
// Rotation is Euler degrees; world composition uses the z angle only (a 2D game).
class Transform {
 public:
  explicit Transform(Object* owner) : owner_(owner) {}
  Object* gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 e);
  Vec3 lossyScale() const;

  Affine2D LocalMatrix() const { return Affine2D::TRS(localPosition_, localEuler_.z, localScale_); }
  Affine2D LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().Apply(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().Apply(p); }

  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct child by name, or a path "a/b/c" of child names.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;

  void Translate(Vec3 d) { localPosition_ += d; }

 private:
  friend class Object;
  friend class World;
  void DetachFromParent();

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
