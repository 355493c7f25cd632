#pragma once
// A disc, or a ring when it has an inner radius, with colours blending from the inside
// out; drawn by the MeshRenderer on the same object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scene {

class PlaneRoundSpotObject : public engine::Component {
 public:
  int divideCount = 36;
  float innerRadius = 0;
  float outerRadius = 1;
  engine::Color innerColor = engine::Color::white();
  engine::Color outerColor = engine::Color::black();

  void Start() override;
  void BuildMesh();
  // Rim point i of n at radius r: clockwise from half a step past straight up.
  static engine::Vec3 RimPoint(int i, int n, float r);

  engine::Color color() const { return innerColor; }
  void SetColor(engine::Color c);
  engine::Color colorOuterBlur() const { return innerColor; }
  // The inside takes the colour, the rim the same colour fully transparent.
  void SetColorOuterBlur(engine::Color c);
};

}  // namespace scene
