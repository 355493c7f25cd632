#pragma once
// The running state of one tween or sequence, shared by the handles that point at it.
// Game code never sees this type; it talks to Tween and Sequence.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
  Restart,      // every pass runs from the start value to the end value
  Yoyo,         // every other pass runs backwards
  Incremental,  // every pass starts where the last one ended (sequences restart instead)
};

using TweenCallback = std::function<void()>;

namespace detail {

class SequenceNode;

class TweenNode {
 public:
  explicit TweenNode(bool isSequence);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  bool isSequence() const { return isSequence_; }

  // ---- settings ----
  double duration = 0;  // one pass, seconds
  double delay = 0;     // before the first pass
  int loops = 1;        // passes; negative: without end
  LoopType loopType = LoopType::Restart;
  Ease ease;
  double amplitude = 0;
  double period = 0;
  EaseFunction customEase;
  bool relative = false;
  bool unscaled = false;  // steps with unscaled time (runs while the time scale is 0)
  std::string id;
  const void* target = nullptr;
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Ties the node to a scene object's or component's life: once that dies the node is
  // killed without callbacks and never touches its target again. The first tie is what
  // the tween writes to and stays; a later one (a target set by hand) is added to it.
  void TrackLife(const std::shared_ptr<char>& token) {
    if (!token) return;
    if (!tracksLife_) {
      life_ = token;
      tracksLife_ = true;
    } else {
      extraLife_ = token;
      tracksExtraLife_ = true;
    }
  }
  bool OwnerDead() const { return (tracksLife_ && life_.expired()) || (tracksExtraLife_ && extraLife_.expired()); }

  // ---- state ----
  SequenceNode* parent = nullptr;  // set when nested; the sequence drives it then
  bool started() const { return started_; }
  bool playing() const { return playing_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool active() const { return !killed_; }
  // True once timing can no longer change: started, nested or dead.
  bool locked() const { return started_ || parent != nullptr || killed_; }
  double position() const { return position_; }
  int completedLoops() const { return completedLoops_; }

  // Passes as they run: at least 1, or -1 for without end. A pass of no length is one.
  int EffectiveLoops() const;
  // Seconds of all passes (after the delay); infinity without end.
  double LoopsSpan() const;
  // What the node takes up inside a sequence: its delay and its passes, where a node
  // without end counts as one pass.
  double SpanInSequence() const;

  // Top level: one frame of `dt` seconds. Finished nodes kill themselves (OnKill).
  void Advance(double dt);
  // Puts the node at `pos` seconds into its passes (after the delay), starting it first
  // when it has not started. With `callbacks` false nothing is called back.
  void Goto(double pos, bool callbacks);
  // Jumps to the end. Without `callbacks`, no OnComplete, and a sequence skips the
  // callbacks it had not reached yet. No effect on a node without end.
  void Complete(bool callbacks);
  // Dies where it stands (after landing on the end when `complete`); OnKill runs.
  void Kill(bool complete);
  // Dies without any callback.
  void KillSilently();
  void SetPlaying(bool playing) { playing_ = playing; }

  // Runs a callback; an exception it throws is logged, not passed on.
  static void SafeCall(const TweenCallback& callback);

  // Applies the value of a from-tween at once; false when the node cannot.
  virtual bool MakeFrom(bool relativeFrom) = 0;

 protected:
  // Captures start values.
  virtual void Startup() = 0;
  // Shows the eased fraction of pass `loopIndex`.
  virtual void ApplyEased(double eased, int loopIndex, bool callbacks) = 0;
  virtual void OnKilled() {}

 private:
  double EaseAt(double fraction) const;
  void Invoke(TweenCallback& callback);
  void DropCallbacks();
  void MarkKilled();

  bool isSequence_;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool tracksLife_ = false;
  bool tracksExtraLife_ = false;
  std::weak_ptr<char> life_;
  std::weak_ptr<char> extraLife_;
  double position_ = 0;
  double delayElapsed_ = 0;
  int completedLoops_ = 0;
  int callbackDepth_ = 0;
};

}  // namespace detail
}  // namespace engine::tween
