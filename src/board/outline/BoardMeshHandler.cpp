#include "src/board/outline/BoardMeshHandler.h"

#include "engine/render/Camera.h"
#include "src/board/outline/Triangulator.h"
#include "src/foundation/core/Debugger.h"

namespace board {

void BoardMeshHandler::SetMesh(const std::vector<engine::Vec3>& vec, bool isMask) {
  engine::MeshRenderer* renderer = filter.get();
  if (!renderer) {
    SvcPlatform::Diagnostics::Debugger::LogError("BoardMeshHandler.SetMesh: " + gameObject()->name() +
                                                 " has no mesh to fill");
  } else {
    renderer->Clear();
    // The contour reversed, its repeated point taken once.
    std::vector<engine::Vec2> outline;
    for (size_t i = vec.size(); i-- > 1;) {
      renderer->vertices.push_back(vec[i]);
      outline.push_back({vec[i].x, vec[i].y});
    }
    renderer->triangles = Triangulator(std::move(outline)).Triangulate();
    if (isMask) {
      if (engine::Camera* cam = engine::Camera::main()) renderer->SetColor(cam->backgroundColor);
    }
  }
  // Pieces come from the pool at the scene root; they must line up with the frame.
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalPosition({0, 0, isMask ? kMaskZ : kFillZ});
}

}  // namespace board
