#pragma once
// The object templates of the board's frame: the pooled pieces "pool/BoardMesh" (the
// backing under an island) and "pool/BoardMeshMask" (the mask over a hole), and the frame
// object "board/DashBound". Registered once at start-up (and by tests); registering again
// replaces them with the same builders.
namespace board {

class OutlineTemplates {
 public:
  static constexpr const char* kFrameTemplate = "board/DashBound";

  static void Register();
  // Has Register run before the first scene loads; the id is for LoadPhases::Unregister.
  static int RegisterStartup();
};

}  // namespace board
