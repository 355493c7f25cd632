#pragma once
// The colliders of one App, registered on Awake. Entries are weak: a destroyed collider
// drops out on the next walk.
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Ref.h"

namespace engine {

class BoxCollider;

class ColliderRegistry final : public AppService {
 public:
  explicit ColliderRegistry(App&) {}
  void Add(BoxCollider* collider) { colliders_.emplace_back(collider); }
  // Live colliders in registration order.
  std::vector<BoxCollider*> Colliders();

 private:
  std::vector<Ref<BoxCollider>> colliders_;
};

}  // namespace engine
