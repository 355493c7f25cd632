#include "engine/input/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ColliderRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

Object* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

std::vector<RaycastHit> Physics::RaycastAll(const Camera& camera, Vec2 screenPx, uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  App* app = App::TryCurrent();
  if (!app || !std::isfinite(screenPx.x) || !std::isfinite(screenPx.y)) return hits;
  Vec3 origin = camera.ScreenToWorldPoint(Vec3(screenPx.x, screenPx.y, 0));
  auto colliders = app->Service<ColliderRegistry>().Colliders();
  // Later colliders first, so that the stable sort below lets them win ties.
  for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
    BoxCollider* c = *it;
    if (!c->isActiveAndEnabled() || c->isDestroying()) continue;
    int layer = c->gameObject()->layer;
    if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
    if (c->farZ() < origin.z) continue;  // behind the camera
    if (!c->ContainsXY(origin.xy())) continue;
    float z = std::max(c->nearZ(), origin.z);
    hits.push_back({c, Vec3(origin.x, origin.y, z), z - origin.z});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Camera& camera, Vec2 screenPx, uint32_t layerMask) {
  auto hits = RaycastAll(camera, screenPx, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
