#pragma once
// One flat-coloured rectangle in screen pixels, drawn by a camera of its own at a chosen
// depth among the other cameras. The camera sees only a quad set far away from the
// game's content (each overlay at its own distance), so no other camera shows it.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class MeshRenderer;
class Camera;
}  // namespace engine

namespace scene {

class ScreenRectOverlay {
 public:
  ScreenRectOverlay(std::string name, float farAway, float cameraDepth);
  ~ScreenRectOverlay();
  ScreenRectOverlay(const ScreenRectOverlay&) = delete;
  ScreenRectOverlay& operator=(const ScreenRectOverlay&) = delete;

  // `rect` in screen pixels with the origin at the top left; made on first use.
  void Draw(const engine::Rect& rect, engine::Color color);
  void Hide();
  bool visible() const;

 private:
  void Ensure();

  std::string name_;
  float farAway_;
  float cameraDepth_;
  engine::Ref<engine::Object> root_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::MeshRenderer> quad_;
};

}  // namespace scene
