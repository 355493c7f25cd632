#include "sdk/common/StandInView.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace sdk::view {

engine::Object* Quad(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size, engine::Color color) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  const float w = size.x / 2, h = size.y / 2;
  mesh->vertices = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
  mesh->colors.assign(4, color);
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return o;
}

engine::TextMesh* Text(engine::Object* parent, const std::string& text, engine::Vec3 at, float size, bool bold,
                       engine::Color color) {
  engine::Object* o = engine::Object::Create("Text", parent);
  o->transform().SetLocalPosition(at);
  auto* t = o->AddComponent<engine::TextMesh>();
  t->text = text;
  t->font = bold ? "Sans Bold" : "Sans";
  t->size = size;
  t->SetColor(color);
  return t;
}

Overlay MakeOverlay(const std::string& name, float farX, float depth) {
  engine::Object* root = engine::Object::Create(name);
  engine::Object::DontDestroyOnLoad(root);
  root->transform().SetPosition({farX, 0, 0});
  engine::Object* camObj = engine::Object::Create("Camera", root);
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->depth = depth;
  cam->clearColor = false;
  return {root, cam};
}

engine::Object* Curtain(engine::Object* root, const std::string& name, engine::Color color) {
  engine::Object* curtain = Quad(root, name, {0, 0, 1}, {60, 60}, color);
  curtain->AddComponent<engine::BoxCollider>()->size = {60, 60, 0.2f};
  return curtain;
}

}  // namespace sdk::view
