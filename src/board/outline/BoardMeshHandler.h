#pragma once
// A pooled piece of the board's frame that shows one filled polygon: the backing under
// an island of cells ("BoardMesh") or the mask over a hole ("BoardMeshMask").
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "src/foundation/pool/Recycler.h"

namespace board {

class BoardMeshHandler : public TLRecycler {
 public:
  // Local depth in the frame object: the mask lies nearer than the fill it cuts into.
  static constexpr float kMaskZ = 0.1f;
  static constexpr float kFillZ = 0.2f;

  engine::Ref<engine::MeshRenderer> filter;

  // Fills the closed contour `vec` (its last point repeating the first) and sits the
  // piece at the frame's origin at its depth. A mask takes the colour of what is behind
  // the board (the main camera's clear colour), so the hole shows no backing.
  void SetMesh(const std::vector<engine::Vec3>& vec, bool isMask);
};

}  // namespace board
