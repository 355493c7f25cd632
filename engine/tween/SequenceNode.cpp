#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"

namespace engine::tween::detail {

bool SequenceNode::CanEdit(const char* caller) const {
  if (killed()) {
    Console::LogWarning(std::string(caller) + ": the sequence is no longer active; nothing added");
    return false;
  }
  if (started()) {
    Console::LogError(std::string(caller) + ": the sequence has already started; nothing added");
    return false;
  }
  return true;
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& node, const char* caller) {
  if (!CanEdit(caller)) return false;
  if (!node) {
    Console::LogError(std::string(caller) + ": no tween given");
    return false;
  }
  if (node.get() == this) {
    Console::LogError(std::string(caller) + ": a sequence cannot hold itself");
    return false;
  }
  if (node->killed() || node->started() || node->parent) {
    Console::LogError(std::string(caller) + ": the tween is " +
                      (node->killed() ? "dead"
                       : node->parent ? "in a sequence already"
                                      : "already running") +
                      "; only a fresh tween can be nested");
    return false;
  }
  if (!std::isfinite(at) || at < 0) {
    Console::LogWarning(std::string(caller) + ": insert time " + std::to_string(at) + " is not valid; using 0");
    at = 0;
  }
  if (node->EffectiveLoops() < 0) {
    Console::LogWarning(std::string(caller) + ": a tween without end runs one pass inside a sequence");
    node->loops = 1;
  }
  node->parent = this;
  Item item;
  item.at = at;
  item.node = node;
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
  items_.insert(pos, std::move(item));
  lastStart_ = at;
  ExtendTo(at + node->SpanInSequence());
  return true;
}

bool SequenceNode::InsertCallback(double at, TweenCallback callback, const char* caller) {
  if (!CanEdit(caller)) return false;
  if (!std::isfinite(at) || at < 0) {
    Console::LogWarning(std::string(caller) + ": callback time " + std::to_string(at) + " is not valid; using 0");
    at = 0;
  }
  Item item;
  item.at = at;
  item.callback = std::move(callback);
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
  items_.insert(pos, std::move(item));
  lastStart_ = at;
  ExtendTo(at);
  return true;
}

void SequenceNode::ApplyEased(double eased, int loopIndex, bool callbacks) {
  double t = duration * eased;
  if (loopIndex != pass_) {
    // Finish the pass we were in, then turn round (yoyo) or start over.
    bool wasBackward = loopType == LoopType::Yoyo && pass_ % 2 == 1;
    Move(time_, wasBackward ? 0 : duration, callbacks);
    if (killed()) return;
    bool nowBackward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    pass_ = loopIndex;
    if (loopType == LoopType::Yoyo) {
      time_ = nowBackward ? duration : 0;
    } else {
      Rewind();
    }
  }
  Move(time_, t, callbacks);
}

void SequenceNode::Step(size_t i, double to, bool callbacks) {
  // Hold the node: a callback may kill this sequence, which lets go of its items.
  std::shared_ptr<TweenNode> node = items_[i].node;
  double local = std::clamp(to - items_[i].at - std::max(node->delay, 0.0), 0.0, node->LoopsSpan());
  if (node->started() && node->position() == local) return;
  node->Goto(local, callbacks);
}

void SequenceNode::Fire(size_t i) {
  TweenCallback callback = items_[i].callback;  // the list may be cleared while it runs
  if (callback) SafeCall(callback);
}

void SequenceNode::Move(double from, double to, bool callbacks) {
  time_ = to;
  // Indexes, not iterators: a callback that kills the sequence empties the list.
  if (to >= from) {
    for (size_t i = 0; i < items_.size() && !killed(); ++i) {
      const Item& item = items_[i];
      if (!item.node) {
        if (callbacks && from < item.at && item.at <= to) Fire(i);
        continue;
      }
      if (item.node->killed()) continue;
      if (!item.node->started() && to - item.at - std::max(item.node->delay, 0.0) < 0) continue;
      Step(i, to, callbacks);
    }
  } else {
    for (size_t k = items_.size(); k-- > 0 && !killed();) {
      if (k >= items_.size()) break;
      const Item& item = items_[k];
      if (!item.node) {
        if (callbacks && to <= item.at && item.at < from) Fire(k);
        continue;
      }
      if (item.node->killed() || !item.node->started()) continue;
      Step(k, to, callbacks);
    }
  }
}

void SequenceNode::Rewind() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->node && it->node->started() && !it->node->killed()) it->node->Goto(0, false);
  time_ = -1;
}

void SequenceNode::OnKilled() {
  auto items = std::move(items_);
  items_.clear();
  for (auto& item : items)
    if (item.node) item.node->KillSilently();
}

}  // namespace engine::tween::detail
