#include "src/scene/SpotlightCover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererBounds.h"
#include "src/scene/GUISceneSpotlight.h"
#include "src/scene/PlaneRoundSpotObject.h"

namespace scene {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr int kCustomRimPoints = 36;
}  // namespace

std::vector<Vec3> SpotlightCover::HoleRim(engine::Object* spot, Vec3& center) {
  std::vector<Vec3> rim;
  if (!spot) return rim;
  const engine::Affine2D toWorld = spot->transform().LocalToWorld();
  if (auto* mesh = spot->GetComponent<engine::MeshRenderer>(); mesh && mesh->vertices.size() > 2) {
    // A fan round vertex 0.
    center = toWorld.Apply(mesh->vertices[0]);
    for (size_t k = 1; k < mesh->vertices.size(); ++k) rim.push_back(toWorld.Apply(mesh->vertices[k]));
    return rim;
  }
  // The custom spot is a picture: a round hole the size of its bounds.
  float radius = 0.5f * std::fabs(spot->transform().lossyScale().x);
  center = spot->transform().position();
  for (auto* r : spot->GetComponentsInChildren<engine::Renderer>(false)) {
    engine::WorldBox box;
    if (!engine::RendererWorldBounds(*r, box)) continue;
    center = (box.min + box.max) * 0.5f;
    radius = std::max(box.max.x - box.min.x, box.max.y - box.min.y) / 2;
    break;
  }
  for (int i = 0; i < kCustomRimPoints; ++i)
    rim.push_back(center + PlaneRoundSpotObject::RimPoint(i, kCustomRimPoints, radius));
  return rim;
}

void SpotlightCover::Rebuild() {
  auto* mesh = GetComponent<engine::MeshRenderer>();
  engine::Object* spot = GUISceneSpotlight::spot();
  if (!mesh || !spot) return;
  Vec3 center;
  const std::vector<Vec3> rim = HoleRim(spot, center);
  if (rim.size() < 3) return;
  // The outer rim lies well past the view's corners (the spot's full size is twice the
  // view's diagonal), and never inside the hole.
  const float far = std::max(GUISceneSpotlight::amount(), 1.0f) * 2;
  // A closed hole has no size to give directions; they come from its unscaled shape.
  const float angle = spot->transform().eulerAngles().z * engine::kDeg2Rad;
  const float cs = std::cos(angle), sn = std::sin(angle);
  auto* spotMesh = spot->GetComponent<engine::MeshRenderer>();
  const engine::Affine2D toCover = transform().WorldToLocal();
  mesh->Clear();
  const int n = static_cast<int>(rim.size());
  for (int k = 0; k < n; ++k) {
    Vec3 d = rim[k] - center;
    if (d.x * d.x + d.y * d.y < 1e-12f) {
      Vec3 local = spotMesh && k + 1 < static_cast<int>(spotMesh->vertices.size())
                       ? spotMesh->vertices[k + 1] - spotMesh->vertices[0]
                       : PlaneRoundSpotObject::RimPoint(k, n, 1);
      d = {local.x * cs - local.y * sn, local.x * sn + local.y * cs, 0};
    }
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vec3 dir = length > 0 ? Vec3{d.x / length, d.y / length, 0} : Vec3{0, 1, 0};
    const Vec3 outer = center + dir * std::max(far, length * 1.01f);
    Vec3 in = toCover.Apply({rim[k].x, rim[k].y, 0}), out = toCover.Apply({outer.x, outer.y, 0});
    in.z = out.z = 0;
    mesh->vertices.push_back(in);
    mesh->vertices.push_back(out);
  }
  for (int k = 0; k < n; ++k) {
    const int in = 2 * k, out = in + 1, nextIn = 2 * ((k + 1) % n), nextOut = nextIn + 1;
    mesh->triangles.insert(mesh->triangles.end(), {in, out, nextOut, in, nextOut, nextIn});
  }
}

}  // namespace scene
