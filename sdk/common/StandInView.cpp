#include "sdk/common/StandInView.h"

#include "engine/core/Object.h"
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

}  // namespace sdk::view
