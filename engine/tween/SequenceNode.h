#pragma once
// A timeline of nested tweens and callbacks, itself timed like a tween (delay, loops,
// ease of its own time).
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::tween::detail {

class SequenceNode final : public TweenNode {
 public:
  SequenceNode() : TweenNode(true) {}

  // Places a tween at `at` seconds of the timeline; false (logged) when it cannot be
  // nested: missing, dead, started, already nested, or this very sequence.
  bool Insert(double at, const std::shared_ptr<TweenNode>& node, const char* caller);
  bool InsertCallback(double at, TweenCallback callback, const char* caller);
  // Where Append puts the next item, and where Join puts one.
  double end() const { return duration; }
  double lastStart() const { return lastStart_; }
  void ExtendTo(double time) { duration = std::max(duration, time); }
  void AppendInterval(double seconds) {
    lastStart_ = duration;
    duration += seconds;
  }

  bool MakeFrom(bool) override { return false; }

 protected:
  void Startup() override {}
  void ApplyEased(double eased, int loopIndex, bool callbacks) override;
  void OnKilled() override;

 private:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenNode> node;  // or a callback
    TweenCallback callback;
  };
  bool CanEdit(const char* caller) const;
  // Moves the timeline from `from` to `to` seconds, running what lies between.
  void Move(double from, double to, bool callbacks);
  void Step(size_t index, double to, bool callbacks);
  void Fire(size_t index);
  void Rewind();

  std::vector<Item> items_;  // sorted by `at`, insertion order among equals
  double lastStart_ = 0;
  double time_ = -1;  // last shown time; below 0 before the first pass has begun
  int pass_ = 0;
};

}  // namespace engine::tween::detail
