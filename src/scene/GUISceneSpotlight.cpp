#include "src/scene/GUISceneSpotlight.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/SpotlightCover.h"

namespace scene {

using engine::Object;
using engine::Vec3;
using SvcPlatform::Diagnostics::Debugger;
namespace tw = engine::tween;

namespace {

// Vertex 0 at the centre, then `rim` points: (0, radius(k), 0) turned clockwise by
// (k - 1) x `step` degrees; a fan of triangles closing back to vertex 1.
SpotMesh Fan(const std::string& name, int rim, float step, float (*radius)(int)) {
  SpotMesh m;
  m.name = name;
  m.vertices.push_back(Vec3(0, 0, 0));
  for (int k = 1; k <= rim; ++k) {
    float a = static_cast<float>(k - 1) * -step * engine::kDeg2Rad;
    float r = radius(k);
    m.vertices.push_back(Vec3(-r * std::sin(a), r * std::cos(a), 0));
  }
  for (int k = 1; k <= rim; ++k) m.triangles.insert(m.triangles.end(), {0, k, k == rim ? 1 : k + 1});
  return m;
}

}  // namespace

SpotMesh GUISceneSpotlight::GetStarMesh() {
  return Fan("Star Mesh", 10, 36, [](int k) { return k % 2 == 1 ? 1.0f : 0.5f; });
}
SpotMesh GUISceneSpotlight::GetCircleMesh() {
  return Fan("Circle Mesh", 30, 12, [](int) { return 1.0f; });
}
SpotMesh GUISceneSpotlight::GetHexagonMesh() {
  return Fan("Hexagon Mesh", 6, 60, [](int) { return 1.0f; });
}

void GUISceneSpotlight::SInit() {
  if (_spotlight) return;
  Object* made = engine::Templates::Instantiate("Spotlight");
  if (!made) return;  // the template's absence is logged by the loader
  made->SetName(kSpotlightTag);
  auto child = [made](const char* name) -> Object* {
    engine::Transform* t = made->transform().Find(name);
    return t ? t->gameObject() : nullptr;
  };
  _spotlight = made;
  _plane = child("plane");
  _spot = child("spot");
  _cam = child("cam");
  made->transform().SetLocalPosition(Vec3(0, 0, -150));
  UpdateScale();
}

engine::Vec2 GUISceneSpotlight::GetScreenSize() {
  engine::Camera* cam = _cam ? _cam->GetComponent<engine::Camera>() : nullptr;
  Debugger::Assert(cam != nullptr, "");
  if (!cam) return {};
  engine::Rect r = cam->WorldRect();
  return {r.width, r.height};
}

void GUISceneSpotlight::UpdateScale() {
  engine::Vec2 size = GetScreenSize();
  _amount = 2 * std::sqrt(size.x * size.x + size.y * size.y);
  if (_plane) _plane->transform().SetLocalScale(Vec3(size.x, size.y, 0.1f));
}

void GUISceneSpotlight::SetSpotMesh(const SpotMesh& mesh) {
  auto* filter = _spot ? _spot->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!filter) return;
  filter->Clear();
  filter->vertices = mesh.vertices;
  filter->triangles = mesh.triangles;
}

void GUISceneSpotlight::ApplyMode(const std::string& mode) {
  if (mode == "StarSpotlight") {
    SetSpotMesh(GetStarMesh());
  } else if (mode == "Spotlight") {
    SetSpotMesh(GetCircleMesh());
  } else if (mode == "HexagonSpotlight") {
    SetSpotMesh(GetHexagonMesh());
    if (_spot) _spot->transform().SetEulerAngles(Vec3(0, 0, 30));
  } else if (mode == "Custom") {
    // Without its template the hole stays what it was, so the cover still opens.
    if (Object* custom = GetCustomSpot()) _spot = custom;
  }
}

Object* GUISceneSpotlight::GetCustomSpot() {
  if (!_spotImg && _spotlight) {
    if (Object* img = engine::Templates::Instantiate("transition/spotImg")) {
      img->SetParent(_spotlight.get(), false);
      img->transform().SetLocalPosition(Vec3(0, 0, 5));
      _spotImg = img;
    }
  }
  Debugger::Assert(static_cast<bool>(_spotImg), "Not Find Resource \"transition/spotImg\"");
  return _spotImg.get();
}

void GUISceneSpotlight::Show(float sec, const std::string& mode) {
  SInit();
  if (!_spotlight) return;
  _spotlight->SetActive(true);
  ApplyMode(mode);
  if (!_spot) return;
  tw::DOScale(_spot.get(), Vec3(_amount, _amount, 1), sec).From();
}

void GUISceneSpotlight::Hide(float sec, const std::string& mode) {
  SInit();
  if (!_spotlight) return;
  ApplyMode(mode);
  if (!_spot) {
    Completed();
    return;
  }
  tw::DOScale(_spot.get(), Vec3(_amount, _amount, 1), sec).SetEase(tw::Ease::InQuad).OnComplete([] { Completed(); });
}

void GUISceneSpotlight::Completed() {
  if (_spotlight) _spotlight->SetActive(false);
  if (_spot) _spot->transform().SetLocalScale(Vec3::zero());
}

void GUISceneSpotlight::RegisterDefaultContent() {
  if (!engine::Templates::Exists("Spotlight"))
    engine::Templates::Register("Spotlight", [](Object* parent) {
      Object* root = Object::Create("Spotlight", parent);
      Object* plane = Object::Create("plane", root);
      auto* cover = plane->AddComponent<engine::MeshRenderer>();
      cover->vertices = {Vec3(-0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0)};
      cover->triangles = {0, 1, 3, 0, 3, 2};
      cover->SetColor(engine::Color::black());
      // The cover cuts the spot's hole out of itself; the spot only gives the hole's shape.
      plane->AddComponent<SpotlightCover>();
      Object* spot = Object::Create("spot", root);
      spot->transform().SetLocalPosition(Vec3(0, 0, -1));
      spot->transform().SetLocalScale(Vec3::zero());
      spot->AddComponent<engine::MeshRenderer>()->SetColor(engine::Color::clear());
      Object* camObject = Object::Create("cam", root);
      camObject->transform().SetLocalPosition(Vec3(0, 0, -10));
      auto* cam = camObject->AddComponent<engine::Camera>();
      cam->depth = 900;
      cam->clearColor = false;
      return root;
    });
  if (!engine::Templates::Exists("transition/spotImg"))
    engine::Templates::Register("transition/spotImg", [](Object* parent) {
      Object* img = Object::Create("spotImg", parent);
      img->AddComponent<engine::SpriteRenderer>();
      return img;
    });
}

}  // namespace scene
