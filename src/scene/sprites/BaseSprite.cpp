#include "src/scene/sprites/BaseSprite.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

void BaseSprite::Awake() {
  mesh_ = GetComponent<engine::MeshRenderer>();
  if (!mesh_) mesh_ = gameObject()->AddComponent<engine::MeshRenderer>();
}

void BaseSprite::Start() { Build(); }

void BaseSprite::SetSprite(const std::string& collection, const std::string& spriteName) {
  collection_ = collection;
  definition_ = SpriteDefinition::Find(collection, spriteName);
  if (!definition_)
    SvcPlatform::Diagnostics::Debugger::LogError("Sprite '" + collection + "/" + spriteName + "' not found; " +
                                                 gameObject()->name() + " draws nothing");
  Build();
}

void BaseSprite::SetDefinition(SpriteDefinition definition) {
  collection_ = definition.collection;
  definition_ = std::move(definition);
  Build();
}

void BaseSprite::SetColor(engine::Color c) {
  color_ = c;
  UpdateColors();
}

void BaseSprite::SetScale(engine::Vec3 s) {
  if (s == scale_) return;
  scale_ = s;
  Build();
}

void BaseSprite::UpdateColors() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m || m->vertices.empty()) return;
  m->colors.assign(m->vertices.size(), color_);
}

void BaseSprite::UpdateMaterial() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m || !definition_) return;
  if (m->collection != definition_->collection || m->texture != definition_->name) {
    m->collection = definition_->collection;
    m->texture = definition_->name;
  }
}

void BaseSprite::SetBounds(engine::Vec3 center, engine::Vec3 extents) {
  bounds_ = {{center.x, center.y, -renderLayer * 0.01f}, extents};
  if (auto* box = GetComponent<engine::BoxCollider>()) {
    box->center = center;
    box->size = extents * 2.0f;
  }
}

void PlainSprite::Build() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m) return;
  m->Clear();
  if (!definition_) return;
  const SpriteDefinition& d = *definition_;
  for (const auto& p : d.positions) m->vertices.push_back({p.x * scale_.x, p.y * scale_.y, 0});
  m->uv.assign(d.uvs.begin(), d.uvs.end());
  m->triangles.assign(d.indices.begin(), d.indices.end());
  UpdateColors();
  UpdateMaterial();
  const engine::Vec3 c = d.untrimmedBoundsCenter, s = d.untrimmedBoundsSize;
  SetBounds({c.x * scale_.x, c.y * scale_.y, c.z}, {std::abs(s.x * scale_.x) / 2, std::abs(s.y * scale_.y) / 2, 0});
}

}  // namespace scene
