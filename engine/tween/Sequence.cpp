#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Sequence& Sequence::Add(double at, const std::shared_ptr<detail::TweenNode>& node, const char* caller) {
  if (seq_) seq_->Insert(at, node, caller);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(seq_ ? seq_->end() : 0, tween.node(), "Sequence.Append"); }
Sequence& Sequence::Append(const Sequence& s) { return Add(seq_ ? seq_->end() : 0, s.node(), "Sequence.Append"); }
Sequence& Sequence::Insert(double at, const Tween& tween) { return Add(at, tween.node(), "Sequence.Insert"); }
Sequence& Sequence::Insert(double at, const Sequence& s) { return Add(at, s.node(), "Sequence.Insert"); }
Sequence& Sequence::Join(const Tween& tween) {
  return Add(seq_ ? seq_->lastStart() : 0, tween.node(), "Sequence.Join");
}
Sequence& Sequence::Join(const Sequence& s) { return Add(seq_ ? seq_->lastStart() : 0, s.node(), "Sequence.Join"); }

Sequence& Sequence::AppendInterval(double seconds) {
  if (!seq_) return *this;
  if (seq_->started() || seq_->killed()) {
    Console::LogError("Sequence.AppendInterval: the sequence has already started; nothing added");
    return *this;
  }
  if (!std::isfinite(seconds) || seconds < 0) {
    Console::LogWarning("Sequence.AppendInterval: " + std::to_string(seconds) + " is not an interval; nothing added");
    return *this;
  }
  seq_->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (seq_) seq_->InsertCallback(seq_->end(), std::move(callback), "Sequence.AppendCallback");
  return *this;
}

Sequence& Sequence::InsertCallback(double at, TweenCallback callback) {
  if (seq_) seq_->InsertCallback(at, std::move(callback), "Sequence.InsertCallback");
  return *this;
}

Sequence DOSequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  if (auto* m = TweenManager::Current("Tween.DOSequence"))
    m->Add(node);
  else
    node->KillSilently();
  return Sequence(node);
}

}  // namespace engine::tween
