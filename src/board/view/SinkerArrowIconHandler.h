#pragma once
// The exit arrow at the end of a sinker's column, bobbing away from the board.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/core/BoardTypes.h"
#include "src/scene/IWidget.h"

namespace board {

class SinkerArrowIconHandler : public engine::Component, public scene::IWidget {
 public:
  static constexpr float kUpY = 0.774f;
  static constexpr float kDownY = -0.693f;
  static constexpr float kBob = 0.076f;

  engine::Ref<engine::SpriteRenderer> up;
  engine::Ref<engine::SpriteRenderer> down;

  // NONE leaves the arrows as they are.
  void SetData(BlockSinkerDirection sinkerDirection);
  // Stops both bobs and puts the arrows back in place.
  void Stop();
  void Play(engine::SpriteRenderer* sprite, float positionY);
  void DoDataExchange() override {}

  // The tween id of an arrow's bob.
  static std::string BobId(const engine::SpriteRenderer* sprite);
};

}  // namespace board
