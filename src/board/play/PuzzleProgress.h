#pragma once
// The score gauge: a half-circle that fills as the score rises, with three stars placed
// at the level's thresholds and a short flight when a star is reached.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/play/ScoreInfo.h"

namespace board {

class PuzzleProgress : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 3> starRoots;
  std::array<engine::Ref<engine::SpriteRenderer>, 3> stars;
  std::array<engine::Ref<engine::SpriteRenderer>, 3> starEffects;
  std::array<engine::Ref<engine::Object>, 3> starEffectRoots;
  std::array<engine::Ref<engine::SpriteRenderer>, 3> starEffectParticle;
  std::array<engine::Ref<engine::ParticleEmitter>, 3> starParticle;
  engine::Ref<engine::Object> progressMask;
  std::vector<int32_t> scores = std::vector<int32_t>(3, 0);
  std::array<bool, 3> isCompleteStars{};

  void Init(const std::vector<int32_t>& thresholds);
  void SetProgress(ScoreInfo& scoreInfo);
  void AnimationStar(int32_t index);

  // The angle the gauge is heading for (degrees about z), for the score given last.
  float targetAngle() const { return targetAngle_; }

 private:
  std::string TweenId() const { return std::to_string(GetInstanceID()); }
  bool Usable() const;
  float targetAngle_ = 0;
};

}  // namespace board
