#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down +z from its position: smaller z is nearer.
// `rect` is the normalized viewport (0..1 of the screen, origin bottom-left).
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units
  float depth = 0;             // cameras draw by ascending depth; later ones cover earlier ones
  Rect rect{0, 0, 1, 1};
  uint32_t cullingMask = ~0u;  // bit N set: objects on layer N are drawn
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  bool clearColor = true;      // fill the viewport with backgroundColor before drawing
  // What the camera draws along z, as distances ahead of it (negative: behind it); by
  // default all of it. Two cameras over one place keep apart what each shows with these.
  float nearClip = -std::numeric_limits<float>::infinity();
  float farClip = std::numeric_limits<float>::infinity();

  void Awake() override;  // registers the camera; an override calls Camera::Awake()

  // Enabled cameras active in the hierarchy, ascending depth (ties: creation order).
  static std::vector<Camera*> AllCameras();
  // The camera whose object is tagged "MainCamera", else the first of AllCameras().
  static Camera* main();

  float aspect() const;     // viewport width / height in pixels
  Rect pixelRect() const;   // viewport in screen pixels, origin bottom-left
  float pixelsPerUnit() const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  // Whether something at world z lies within nearClip..farClip.
  bool SeesDepth(float z) const;

  // Screen pixels (origin bottom-left; z = distance ahead of the camera) to world.
  Vec3 ScreenToWorldPoint(Vec3 screenPx) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World bounds of the view: x, y of the lower-left corner, width, height.
  Rect WorldRect() const;
};

}  // namespace engine
