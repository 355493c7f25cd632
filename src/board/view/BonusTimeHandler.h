#pragma once
// The bonus flight: a spark that arcs from one point to another, then removes itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/routine/Routine.h"
#include "src/scene/IWidget.h"

namespace board {

class BonusTimeHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::ParticleEmitter> particle;

  // World positions.
  void Play(engine::Vec3 startPosition, engine::Vec3 endPosition);
  engine::Routine StartAnimation(std::vector<engine::Vec3> path);
  void DoDataExchange() override {}
};

}  // namespace board
