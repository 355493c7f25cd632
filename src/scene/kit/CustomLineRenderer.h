#pragma once
// A line drawn as a strip of quads through its points, each point with its own width,
// the texture running along the line by distance. The strip is rebuilt, when something
// changed, at start and before every frame is drawn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace scene {

struct CustomLineVertex {
  engine::Vec3 position{0, 0, 0};
  float width = 1;
  float dist = 0;
};

class CustomLineRenderer : public engine::Component {
 public:
  static constexpr int kMaxPoints = 32767;

  void Awake() override;
  void Start() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

  // Clamped to 0..32767; new points sit at the origin with width 1.
  void SetVertexCount(int aCount);
  // Ignored for an index that names no point.
  void SetPosition(int aIndex, engine::Vec3 aPosition);
  void SetWidth(int aIndex, float aWidth);
  // From the first point's width to the last one's, evenly.
  void SetWidth(float aStartWidth, float aEndWidth);
  void SetScale(float s);

  const std::vector<CustomLineVertex>& points() const { return m_Points; }
  const std::vector<int>& indices() const { return m_Indices; }
  engine::MeshRenderer* mesh() const { return m_Mesh.get(); }
  bool isDirty() const { return isDirty_; }
  // Only when something changed.
  void Rebuild();

  float scale = 0;  // texture repeats along the line; 0 until a template or SetScale sets it

 private:
  engine::Ref<engine::MeshRenderer> m_Mesh;
  std::vector<int> m_Indices;
  std::vector<CustomLineVertex> m_Points;
  bool isDirty_ = false;
};

}  // namespace scene
