#include "src/scene/sprites/ProgressSprite.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace scene {

using engine::Clamp01;
using engine::Vec2;
using engine::Vec3;

void ProgressSprite::SetPercent(float percent) {
  percent_ = percent;
  UpdateVertices();
}

void ProgressSprite::SetIsLeftDraw(bool leftDraw) {
  if (leftDraw == isLeftDraw_) return;
  isLeftDraw_ = leftDraw;
  Build();
}

void ProgressSprite::Start() {
  if (!definition_) {
    // A name its collection lost: the collection's first sprite stands in.
    if (auto* c = collection_.empty() ? nullptr : engine::SpriteLibrary::Current().Collection(collection_);
        c && !c->sprites().empty())
      definition_ = SpriteDefinition::Find(collection_, c->sprites().begin()->first);
  }
  Build();
}

void ProgressSprite::GetVertices(std::vector<Vec3>& positions, Vec3 scale) const {
  positions.assign(4, Vec3{});
  if (!definition_) return;
  const float p = Clamp01(percent_ / 100);
  const Vec3 a = definition_->positions[0], b = definition_->positions[3];
  const float cut = a.x + p * (b.x - a.x);
  const Vec2 corners[4] = {{a.x, a.y}, {cut, a.y}, {a.x, b.y}, {cut, b.y}};
  for (int k = 0; k < 4; ++k) positions[k] = {corners[k].x * scale.x, corners[k].y * scale.y, 0};
}

void ProgressSprite::SetUvs(std::vector<Vec2>& uvs, bool isFlipped) const {
  uvs.assign(4, Vec2{});
  if (!definition_) return;
  const auto& u = definition_->uvs;
  const float p = Clamp01(percent_ / 100), q = Clamp01(1 - percent_ / 100);
  if (isLeftDraw_) {
    if (!isFlipped) {
      const float x = u[0].x + p * (u[3].x - u[0].x);
      uvs = {u[0], {x, u[0].y}, u[2], {x, u[2].y}};
    } else {
      const float y = u[0].y + p * (u[3].y - u[0].y);
      uvs = {u[0], {u[1].x, y}, u[2], {u[3].x, y}};
    }
  } else {
    if (!isFlipped) {
      const float x = u[0].x + q * (u[3].x - u[0].x);
      uvs = {{x, u[0].y}, u[1], {x, u[2].y}, u[3]};
    } else {
      const float y = u[0].y + q * (u[3].y - u[0].y);
      uvs = {{u[0].x, y}, u[1], {u[2].x, y}, u[3]};
    }
  }
}

void ProgressSprite::Build() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m) return;
  m->Clear();
  if (!definition_) return;
  GetVertices(m->vertices, scale_);
  SetUvs(m->uv, definition_->rotated());
  m->triangles.assign(definition_->indices.begin(), definition_->indices.end());
  UpdateColors();
  SetQuadBounds();
  UpdateMaterial();
}

void ProgressSprite::UpdateVertices() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m || !definition_) return;
  GetVertices(m->vertices, scale_);
  SetUvs(m->uv, definition_->rotated());
  if (m->colors.size() != m->vertices.size()) UpdateColors();
  SetQuadBounds();
}

void ProgressSprite::SetQuadBounds() {
  // The bounds of the whole sprite, however much of it is shown.
  const Vec3 c = definition_->untrimmedBoundsCenter, s = definition_->untrimmedBoundsSize;
  SetBounds({c.x * scale_.x, c.y * scale_.y, 0}, {std::abs(s.x * scale_.x) / 2, std::abs(s.y * scale_.y) / 2, 0});
}

}  // namespace scene
