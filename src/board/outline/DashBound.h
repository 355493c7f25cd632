#pragma once
// The board's frame: a dashed outline with rounded corners around every island of cells
// and every hole, drawn by the object's MeshRenderer, with the pooled fill and mask
// pieces as children. Also frames a rectangle (tutorial highlights). The dashes scroll
// once AnimateTex has started them.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "src/foundation/toolkit/Mesh.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

class DashBound : public engine::Component {
 public:
  // The dashed texture of the outline.
  static constexpr const char* kCollection = "outline";
  static constexpr const char* kDashSprite = "outline_dash";
  static constexpr float kLineUVScale = 3;

  std::optional<TLCommon::Mesh> mesh;  // the outline shown now; none before the first build
  // Where removed pieces wait before the pool takes them back; the scene root when unset.
  engine::Ref<engine::Object> boundPool;
  engine::Vec2 blockScale{1, 1};
  float round = 7;       // corner radius, hundredths of a cell width
  float lineWidth = 15;  // hundredths of a cell width

  // Adds the MeshRenderer that shows the outline when the object has none.
  void Awake() override;

  // Replaces the outline with one around `blks` (cells of the frame's local grid, whose
  // cell (0, 0) is centred on the object); with `isBoardBound` the outline stands clear
  // of the cells and each island gets a fill piece. Holes always get a mask piece.
  void SetBlockPositions(const std::vector<foundation::Point>& blks, bool isBoardBound);
  // Replaces the outline with one around `rect` (local coordinates).
  void SetRect(const engine::Rect& rect);
  // Gives every child piece back to the pool, last child first.
  void RemoveMeshMasks();
  // Starts scrolling the dashes, one texture length a second, for as long as the object lives.
  void AnimateTex();

  engine::MeshRenderer* meshRenderer() const { return renderer_.get(); }

 private:
  void Show(TLCommon::Mesh built);
  engine::Routine CoAnimateTex();

  engine::Ref<engine::MeshRenderer> renderer_;
  engine::RoutineHandle scroll_;
};

}  // namespace board
