#pragma once
// A full-screen message plate: a dimmed backdrop, a spinning circle and a line of text,
// hung in front of a camera.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace scene {

class MessageBlock : public engine::Component {
 public:
  engine::Ref<engine::Object> circle;
  engine::Ref<engine::Object> message;  // carries the text
  engine::Ref<engine::Object> plane;    // carries the backdrop's renderer
  float fadeTarget = 0.5f;

  std::string Text() const;
  void SetText(const std::string& text);

  void Show(engine::Camera* cam);
  void UpdateScale(engine::Camera* cam);
  // Fades the backdrop out, then switches the whole block off.
  void Hide();
  void SetPlaneColor(engine::Color color);
  // The view's world width and height (z 1).
  static engine::Vec3 GetCameraScale(const engine::Camera* cam);
};

}  // namespace scene
