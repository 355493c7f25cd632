#pragma once
// Floats the object up by `offset` and back from where it was made, while enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace scene {

class AnimateUpDown : public engine::Component {
 public:
  engine::Vec3 offset{0, 0.15f, 0};
  float duration = 1;

  void Awake() override { orgPosition_ = transform().localPosition(); }
  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAnimation(); }
  void StartAnimation();
  void StopAnimation();
  engine::Vec3 orgPosition() const { return orgPosition_; }
  const engine::tween::Sequence& seq() const { return seq_; }

 private:
  void UpDown();

  engine::tween::Sequence seq_;
  bool hasSeq_ = false;
  engine::Vec3 orgPosition_;
};

}  // namespace scene
