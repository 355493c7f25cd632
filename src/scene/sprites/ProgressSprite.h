#pragma once
// A one-quad sprite cut at `Percent` of its width from the left. With `IsLeftDraw` the
// texture stays fixed at the left and is cut with the quad; without it the texture's far
// end shows and slides in as the bar grows.
#include <vector>

#include "src/scene/sprites/BaseSprite.h"

namespace scene {

class ProgressSprite : public BaseSprite {
 public:
  // 0..100; stored as given and clamped where it is used.
  float Percent() const { return percent_; }
  void SetPercent(float percent);
  bool IsLeftDraw() const { return isLeftDraw_; }
  void SetIsLeftDraw(bool leftDraw);

  // A sprite that its collection does not hold falls back to the collection's first.
  void Start() override;
  void Build() override;
  // Positions, texture coordinates and bounds only.
  void UpdateVertices();
  void UpdateGeometry() { Build(); }

  void GetVertices(std::vector<engine::Vec3>& positions, engine::Vec3 scale) const;
  void SetUvs(std::vector<engine::Vec2>& uvs, bool isFlipped) const;

 private:
  void SetQuadBounds();

  float percent_ = 0;
  bool isLeftDraw_ = false;
};

}  // namespace scene
