#pragma once
// A timeline of tweens and callbacks, played as one tween:
//
//   Sequence seq = DOSequence();
//   seq.Append(DOScale(icon, 2.1f, 0.5)).Insert(0, DOPath(icon, path, 1)).AppendCallback(Land);
//
// Items are laid out as they are added and can only be added before the sequence starts
// (its first frame). Nested tweens belong to the sequence from then on: their own delay
// and loops count inside it (a nested tween without end runs one pass), they take their
// start values when the timeline first reaches them, and they die with it.
#include <memory>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public detail::TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceNode> node) : TweenControls(node), seq_(std::move(node)) {}

  // At the current end.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // At `atTime` seconds from the start (the sequence grows to hold it).
  Sequence& Insert(double atTime, const Tween& tween);
  Sequence& Insert(double atTime, const Sequence& sequence);
  // At the start of the item added last, so both run together.
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(double atTime, TweenCallback callback);

  operator Tween() const { return Tween(node_); }  // NOLINT: a sequence is a tween

 private:
  Sequence& Add(double at, const std::shared_ptr<detail::TweenNode>& node, const char* caller);

  std::shared_ptr<detail::SequenceNode> seq_;
};

// A new, empty sequence that starts playing in the next tween phase.
Sequence DOSequence();

}  // namespace engine::tween
