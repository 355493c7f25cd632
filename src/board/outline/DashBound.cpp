/*
 * Keeps the frame's outline: a build reads the current cell size, has JewelToolMesh make the mesh,
 * and Show stores it and copies it to the renderer. Fill and mask pieces of a block outline become
 * children here and stay through later builds, so RemoveMeshMasks has to run before new blocks are
 * outlined.
 */
#include "src/board/outline/DashBound.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/board/core/Coordinate.h"
#include "src/board/outline/JewelToolMesh.h"
#include "src/foundation/pool/TLPool.h"

namespace board {

void DashBound::Awake() {
  renderer_ = gameObject()->GetComponent<engine::MeshRenderer>();
  if (!renderer_) {
    auto* r = gameObject()->AddComponent<engine::MeshRenderer>();
    r->collection = kCollection;
    r->texture = kDashSprite;
    renderer_ = r;
  }
}

void DashBound::SetBlockPositions(const std::vector<foundation::Point>& blks, bool isBoardBound) {
  blockScale = {Coordinate::sizeX, Coordinate::sizeY};
  mesh.reset();
  const float cell = blockScale.x * 0.01f;
  Show(JewelToolMesh::CreateBoundMeshFromBlocks(blks, blockScale, round * cell, lineWidth * cell, kLineUVScale,
                                                LineOffset::Centered, LineOffset::Centered, gameObject(), isBoardBound));
}

void DashBound::SetRect(const engine::Rect& rect) {
  blockScale = {Coordinate::sizeX, Coordinate::sizeY};
  mesh.reset();
  Show(JewelToolMesh::CreateBoundMeshFromRect(rect, lineWidth * blockScale.x * 0.01f, rect.width * round * 0.01f,
                                              kLineUVScale, LineOffset::Centered));
}

void DashBound::RemoveMeshMasks() {
  engine::Transform& frame = transform();
  // From the end, because moving a child out shortens the list and would shift the ones still to
  // come.
  for (int i = frame.childCount() - 1; i >= 0; --i) {
    engine::Object* piece = frame.GetChild(i)->gameObject();
    piece->SetParent(boundPool.get(), true);
    TLPool::Abandon(piece);
  }
}

void DashBound::AnimateTex() {
  scroll_.Stop();  // one scroll at a time
  scroll_ = engine::StartRoutine(this, CoAnimateTex());
}

engine::Routine DashBound::CoAnimateTex() {
  for (;;) {
    // Looked up again each frame, as the renderer may be gone by then. At time 12.25 the offset is
    // -0.25.
    if (engine::MeshRenderer* r = renderer_.get())
      r->textureOffset = {-static_cast<float>(std::fmod(engine::Time::time(), 1.0)), 0};
    co_await engine::NextFrame();
  }
}

void DashBound::Show(TLCommon::Mesh built) {
  mesh = std::move(built);
  engine::MeshRenderer* r = renderer_.get();
  if (!r) return;
  r->vertices = mesh->vertices;
  r->uv = mesh->uv;
  r->triangles = mesh->triangles;
  r->colors.clear();
}

}  // namespace board
