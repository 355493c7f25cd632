#pragma once
// The glow behind an item that would merge with a neighbouring item.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "src/scene/IWidget.h"

namespace board {

class SpecialGlowHandler : public engine::Component, public scene::IWidget {
 public:
  engine::Ref<engine::ParticleEmitter> particle;

  void DoDataExchange() override {}
};

}  // namespace board
