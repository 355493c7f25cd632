#pragma once
// Tweens: values animated over time by the App's TweenManager.
//
//   Tween t = DOLocalMove(obj, {0, 2, 0}, 0.5).SetEase(Ease::OutBack).OnComplete([] { ... });
//   KillById("42");               // every running tween with that id, where it stands
//   co_await t.WaitForCompletion();
//
// A tween starts by itself: it first runs in the next tween phase (that of the frame it
// was made in, when made before it), takes its start values then (after its delay) and
// advances by that frame's time; once it is done, it dies. Handles are cheap to copy and safe to keep after
// the tween has died (it then reads as inactive and every command does nothing).
//
// Rules worth knowing:
// - The ease is kDefaultEase (OutQuad) unless set; sequences run their time linearly.
// - Kill keeps the value where it stands; OnComplete does not run, OnKill does.
//   Kill(true) lands on the end first, as Complete() does.
// - Complete lands on the end value (for loops: where the last pass ends). Without
//   `withCallbacks` no OnComplete runs, and a sequence skips the callbacks it had not
//   reached yet. A tween without end cannot be completed (it goes on; kill it).
// - A tween whose target object or component is destroyed dies silently: no callback.
// - Tweens inside a sequence are driven by it: kill, complete, pause the sequence.
// - Objects given as a target stand for their transform: KillTarget(obj) stops what
//   DOMove(obj, ...) started.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {

namespace detail {

// What every handle can do, on whatever node it holds (nothing when it holds none).
class HandleCore {
 public:
  HandleCore() = default;
  explicit HandleCore(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

  explicit operator bool() const { return static_cast<bool>(node_); }
  const std::shared_ptr<TweenNode>& node() const { return node_; }

  void Kill(bool complete = false) const;
  void Complete(bool withCallbacks = false) const;
  void Pause() const;
  void Play() const;

  // Alive: neither finished nor killed (a nested tween lives as long as its sequence).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds; with loops, all passes (-1 for a tween without end), else one pass.
  double Duration(bool includeLoops = true) const;
  // Seconds played after the delay; with loops, over all passes, else in this pass.
  double Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  std::string id() const;
  const void* target() const;

  // co_await inside a routine: resumes once the tween has completed or died.
  WaitUntil WaitForCompletion() const;

 protected:
  void DoSetEase(Ease ease, double amplitude, double period) const;
  void DoSetEase(EaseFunction curve) const;
  void DoSetDelay(double seconds) const;
  void DoSetLoops(int loops, LoopType type) const;
  void DoSetRelative(bool relative) const;
  void DoSetId(std::string id) const;
  void DoSetTarget(const void* target, const std::shared_ptr<char>& life) const;
  void DoSetUpdate(bool unscaled) const;
  void DoFrom(bool relative) const;
  void DoCallback(TweenCallback TweenNode::*slot, TweenCallback fn) const;

  std::shared_ptr<TweenNode> node_;
};

// The chainable settings, returning the handle's own type.
template <class Self>
class TweenControls : public HandleCore {
 public:
  using HandleCore::HandleCore;

  // `amplitude`: overshoot (Back) or amplitude (Elastic); `period`: Elastic period in
  // seconds. 0 takes the ease's own default.
  Self& SetEase(Ease ease, double amplitude = 0, double period = 0) {
    DoSetEase(ease, amplitude, period);
    return self();
  }
  Self& SetEase(EaseFunction curve) {
    DoSetEase(std::move(curve));
    return self();
  }
  // Settings that shape the timeline are refused (with a warning) once the tween has
  // started or sits in a sequence.
  Self& SetDelay(double seconds) {
    DoSetDelay(seconds);
    return self();
  }
  // `loops` passes in all; -1 (any negative) for without end.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    DoSetLoops(loops, type);
    return self();
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    DoSetRelative(relative);
    return self();
  }
  Self& SetId(std::string id) {
    DoSetId(std::move(id));
    return self();
  }
  // A plain address: matched by KillTarget, not watched for its life.
  Self& SetTarget(const void* target) {
    DoSetTarget(target, nullptr);
    return self();
  }
  // A component (or other tracked thing): matched by KillTarget and dying with it.
  Self& SetTarget(const Tracked* target) {
    DoSetTarget(target, target ? target->lifeToken() : nullptr);
    return self();
  }
  // An object stands for its transform.
  Self& SetTarget(Object* object) {
    if (object)
      DoSetTarget(&object->transform(), object->lifeToken());
    else
      DoSetTarget(nullptr, nullptr);
    return self();
  }
  // True: unscaled time, so the tween runs while the time scale is 0.
  Self& SetUpdate(bool unscaled) {
    DoSetUpdate(unscaled);
    return self();
  }
  // Turns the tween round at once: the value jumps to what was given as the end (an
  // offset from the current value when `relative`) and tweens back to where it was.
  Self& From(bool relative = false) {
    DoFrom(relative);
    return self();
  }

  Self& OnStart(TweenCallback fn) {
    DoCallback(&TweenNode::onStart, std::move(fn));
    return self();
  }
  Self& OnUpdate(TweenCallback fn) {
    DoCallback(&TweenNode::onUpdate, std::move(fn));
    return self();
  }
  Self& OnStepComplete(TweenCallback fn) {
    DoCallback(&TweenNode::onStepComplete, std::move(fn));
    return self();
  }
  Self& OnComplete(TweenCallback fn) {
    DoCallback(&TweenNode::onComplete, std::move(fn));
    return self();
  }
  Self& OnKill(TweenCallback fn) {
    DoCallback(&TweenNode::onKill, std::move(fn));
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace detail

class Tween : public detail::TweenControls<Tween> {
 public:
  using TweenControls::TweenControls;
  bool operator==(const Tween& o) const { return node_ == o.node_; }
};

// ---- the running tweens as a whole (top-level tweens: nested ones go with their sequence) ----

// How many tweens were stopped or completed.
int KillById(const std::string& id, bool complete = false);
int CompleteById(const std::string& id, bool withCallbacks = false);
int KillTarget(const void* target, bool complete = false);
int KillTarget(Object* object, bool complete = false);  // its transform's tweens
int CompleteTarget(const void* target, bool withCallbacks = false);
int CompleteTarget(Object* object, bool withCallbacks = false);
int KillAll(bool complete = false);
bool IsTweening(const std::string& id);
bool IsTweening(const char* id);
bool IsTweening(const void* target);
bool IsTweening(Object* object);
std::vector<Tween> TweensById(const std::string& id);

}  // namespace engine::tween

#include "engine/tween/TweenFactories.h"
