#pragma once
// Flashes a text between white and red until stopped (the moves counter running low).
// The tween id is shared by every instance, so starting or stopping one stops the others.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace scene {

class AnimateColorChange : public engine::Component {
 public:
  static constexpr const char* TweenId = "AnimateColorChange";
  engine::Ref<engine::TextMesh> remainCount;

  void Play();
  void Stop();
};

}  // namespace scene
