#include "engine/input/ColliderRegistry.h"

#include "engine/input/BoxCollider.h"

namespace engine {

std::vector<BoxCollider*> ColliderRegistry::Colliders() {
  std::vector<BoxCollider*> out;
  out.reserve(colliders_.size());
  size_t keep = 0;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    BoxCollider* c = colliders_[i].get();
    if (!c) continue;
    out.push_back(c);
    if (keep != i) colliders_[keep] = colliders_[i];
    ++keep;
  }
  colliders_.resize(keep);
  return out;
}

}  // namespace engine
