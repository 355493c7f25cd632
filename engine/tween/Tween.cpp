#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace detail {
namespace {

// Timing is fixed once a tween runs or is nested: a sequence laid out its items by it.
bool Unlocked(const TweenNode& n, const char* caller) {
  if (!n.locked()) return true;
  Console::LogWarning(std::string(caller) + ": the tween has " +
                      (n.killed() ? "died"
                       : n.parent ? "been put in a sequence"
                                  : "already started") +
                      "; the setting is ignored");
  return false;
}

bool TopLevel(const TweenNode& n, const char* caller) {
  if (!n.parent) return true;
  Console::LogWarning(std::string(caller) + ": the tween belongs to a sequence; control the sequence instead");
  return false;
}

}  // namespace

void HandleCore::Kill(bool complete) const {
  if (node_ && TopLevel(*node_, "Tween.Kill")) node_->Kill(complete);
}

void HandleCore::Complete(bool withCallbacks) const {
  if (node_ && TopLevel(*node_, "Tween.Complete")) node_->Complete(withCallbacks);
}

void HandleCore::Pause() const {
  if (node_ && TopLevel(*node_, "Tween.Pause")) node_->SetPlaying(false);
}

void HandleCore::Play() const {
  if (node_ && !node_->killed() && TopLevel(*node_, "Tween.Play")) node_->SetPlaying(true);
}

bool HandleCore::IsActive() const { return node_ && !node_->killed() && !node_->OwnerDead(); }

bool HandleCore::IsPlaying() const {
  if (!IsActive() || node_->complete()) return false;
  for (const TweenNode* n = node_.get(); n; n = n->parent)
    if (!n->playing()) return false;
  return true;
}

bool HandleCore::IsComplete() const { return node_ && node_->complete(); }

double HandleCore::Duration(bool includeLoops) const {
  if (!node_) return 0;
  if (!includeLoops) return std::max(node_->duration, 0.0);
  return node_->EffectiveLoops() < 0 ? -1 : node_->LoopsSpan();
}

double HandleCore::Elapsed(bool includeLoops) const {
  if (!node_) return 0;
  if (includeLoops || !(node_->duration > 0)) return node_->position();
  return node_->position() - node_->duration * node_->completedLoops();
}

int HandleCore::CompletedLoops() const { return node_ ? node_->completedLoops() : 0; }

std::string HandleCore::id() const { return node_ ? node_->id : std::string(); }

const void* HandleCore::target() const { return node_ ? node_->target : nullptr; }

WaitUntil HandleCore::WaitForCompletion() const {
  return WaitUntil([](const std::shared_ptr<TweenNode>& n) { return !n || n->killed() || n->complete() || n->OwnerDead(); },
                   node_);
}

void HandleCore::DoSetEase(Ease ease, double amplitude, double period) const {
  if (!node_) return;
  node_->ease = ease;
  node_->customEase = nullptr;
  node_->amplitude = std::isfinite(amplitude) ? amplitude : 0;
  node_->period = std::isfinite(period) && period > 0 ? period : 0;
}

void HandleCore::DoSetEase(EaseFunction curve) const {
  if (node_ && !node_->killed()) node_->customEase = std::move(curve);
}

void HandleCore::DoSetDelay(double seconds) const {
  if (!node_ || !Unlocked(*node_, "Tween.SetDelay")) return;
  if (!std::isfinite(seconds) || seconds < 0) {
    Console::LogWarning("Tween.SetDelay: " + std::to_string(seconds) + " is not a delay; using 0");
    seconds = 0;
  }
  node_->delay = seconds;
}

void HandleCore::DoSetLoops(int loops, LoopType type) const {
  if (!node_ || !Unlocked(*node_, "Tween.SetLoops")) return;
  node_->loops = loops < 0 ? -1 : loops;
  node_->loopType = type;
}

void HandleCore::DoSetRelative(bool relative) const {
  if (node_ && Unlocked(*node_, "Tween.SetRelative")) node_->relative = relative;
}

void HandleCore::DoSetId(std::string id) const {
  if (node_) node_->id = std::move(id);
}

void HandleCore::DoSetTarget(const void* target, const std::shared_ptr<char>& life) const {
  if (!node_) return;
  node_->target = target;
  if (life) node_->TrackLife(life);
}

void HandleCore::DoSetUpdate(bool unscaled) const {
  if (node_) node_->unscaled = unscaled;
}

void HandleCore::DoFrom(bool relative) const {
  if (!node_ || !Unlocked(*node_, "Tween.From")) return;
  if (!node_->MakeFrom(relative))
    Console::LogWarning("Tween.From: this kind of tween cannot run backwards from its end");
}

void HandleCore::DoCallback(TweenCallback TweenNode::*slot, TweenCallback fn) const {
  if (node_ && !node_->killed()) (*node_).*slot = std::move(fn);
}

}  // namespace detail

namespace {

using NodePtr = std::shared_ptr<detail::TweenNode>;

// Gathers first, acts after: kill callbacks may start tweens and grow the list.
template <class Pred>
std::vector<NodePtr> Matching(const char* caller, Pred pred) {
  std::vector<NodePtr> out;
  if (auto* m = TweenManager::Current(caller))
    m->ForEachActive([&](const NodePtr& n) {
      if (pred(*n)) out.push_back(n);
    });
  return out;
}

int KillAllOf(std::vector<NodePtr> nodes, bool complete) {
  int count = 0;
  for (auto& n : nodes)
    if (!n->killed()) {
      n->Kill(complete);
      ++count;
    }
  return count;
}

int CompleteAllOf(std::vector<NodePtr> nodes, bool withCallbacks) {
  int count = 0;
  for (auto& n : nodes)
    if (!n->killed() && n->EffectiveLoops() > 0) {
      n->Complete(withCallbacks);
      ++count;
    }
  return count;
}

const void* TransformOf(Object* object) { return object ? &object->transform() : nullptr; }

}  // namespace

int KillById(const std::string& id, bool complete) {
  return KillAllOf(Matching("Tween.KillById", [&](const detail::TweenNode& n) { return n.id == id; }), complete);
}

int CompleteById(const std::string& id, bool withCallbacks) {
  return CompleteAllOf(Matching("Tween.CompleteById", [&](const detail::TweenNode& n) { return n.id == id; }),
                       withCallbacks);
}

int KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  return KillAllOf(Matching("Tween.KillTarget", [&](const detail::TweenNode& n) { return n.target == target; }),
                   complete);
}

int KillTarget(Object* object, bool complete) { return KillTarget(TransformOf(object), complete); }

int CompleteTarget(const void* target, bool withCallbacks) {
  if (!target) return 0;
  return CompleteAllOf(Matching("Tween.CompleteTarget", [&](const detail::TweenNode& n) { return n.target == target; }),
                       withCallbacks);
}

int CompleteTarget(Object* object, bool withCallbacks) { return CompleteTarget(TransformOf(object), withCallbacks); }

int KillAll(bool complete) {
  return KillAllOf(Matching("Tween.KillAll", [](const detail::TweenNode&) { return true; }), complete);
}

bool IsTweening(const std::string& id) {
  return !Matching("Tween.IsTweening", [&](const detail::TweenNode& n) { return n.id == id; }).empty();
}

bool IsTweening(const char* id) { return id && IsTweening(std::string(id)); }

bool IsTweening(const void* target) {
  if (!target) return false;
  return !Matching("Tween.IsTweening", [&](const detail::TweenNode& n) { return n.target == target; }).empty();
}

bool IsTweening(Object* object) { return IsTweening(TransformOf(object)); }

std::vector<Tween> TweensById(const std::string& id) {
  std::vector<Tween> out;
  for (auto& n : Matching("Tween.TweensById", [&](const detail::TweenNode& n) { return n.id == id; }))
    out.emplace_back(n);
  return out;
}

}  // namespace engine::tween
