/*
 * Runs the timeline of one tween. Advance uses up the delay and passes the remaining time to Goto,
 * which turns an absolute position into a pass and a fraction, applies the eased value and runs
 * the callbacks. Complete and Kill(true) reach the end through the same Goto. User callbacks may
 * kill the node, so killed_ is tested again after them before going on.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Console.h"

namespace engine::tween::detail {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

TweenNode::TweenNode(bool isSequence) : ease(isSequence ? Ease::Linear : kDefaultEase), isSequence_(isSequence) {}

int TweenNode::EffectiveLoops() const {
  if (!(duration > 0)) return 1;  // a pass of no length would never let time move on
  if (loops < 0) return -1;
  return std::max(loops, 1);
}

// Three passes of 0.5 s give 1.5. Infinity for an endless tween means Goto never finds its end.
double TweenNode::LoopsSpan() const {
  int n = EffectiveLoops();
  if (n < 0) return std::numeric_limits<double>::infinity();
  return std::max(duration, 0.0) * n;
}

// An endless tween counts as one pass, which keeps the length finite.
double TweenNode::SpanInSequence() const {
  int n = EffectiveLoops();
  return std::max(delay, 0.0) + std::max(duration, 0.0) * (n < 0 ? 1 : n);
}

double TweenNode::EaseAt(double fraction) const {
  if (customEase) return customEase(static_cast<float>(fraction));
  return Evaluate(ease, fraction, duration, amplitude, period);
}

// Time left over from the delay is not lost: with a delay of 0.5, 0.4 already waited and a dt of
// 0.3, the position moves by 0.2 in this same step.
void TweenNode::Advance(double dt) {
  if (killed_ || !playing_ || complete_) return;
  if (OwnerDead()) {
    KillSilently();
    return;
  }
  if (!(dt >= 0)) dt = 0;
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay - kTimeEpsilon) return;
    // Within the tolerance but still short: rounding up keeps the dt below from going negative.
    if (delayElapsed_ < delay) delayElapsed_ = delay;
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  Goto(position_ + dt, true);
  if (complete_ && !killed_) Kill(false);
}

void TweenNode::Goto(double pos, bool callbacks) {
  if (killed_) return;
  if (OwnerDead()) {
    KillSilently();
    return;
  }
  if (!started_) {
    // Set before Startup so that a nested Goto cannot start the tween twice.
    started_ = true;
    Startup();
    if (killed_) return;
    if (callbacks && onStart) {
      Invoke(onStart);
      if (killed_ || OwnerDead()) return;
    }
  }
  int loopsTotal = EffectiveLoops();
  double total = LoopsSpan();
  if (!(pos > 0)) pos = 0;
  // Frame times summed in binary fractions fall a hair short of round durations.
  if (pos > total - kTimeEpsilon) pos = total;

  int previousLoops = completedLoops_;
  bool wasComplete = complete_;
  position_ = pos;
  bool atEnd = loopsTotal > 0 && pos >= total;

  int loopIndex;
  double fraction;
  if (atEnd) {
    loopIndex = loopsTotal - 1;
    fraction = 1;
  } else {
    double passes = pos / duration;
    double pass = std::floor(passes);
    // The cap keeps the cast to int defined however long an endless tween runs.
    loopIndex = static_cast<int>(std::min(pass, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    fraction = passes - pass;
  }
  completedLoops_ = atEnd ? loopsTotal : loopIndex;
  // With passes of 1 s, position 1.25 is pass 1 at 0.25, turned to 0.75. Two full passes end at
  // fraction 0, back at the start.
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;

  ApplyEased(EaseAt(fraction), loopIndex, callbacks);
  if (killed_) return;
  complete_ = atEnd;
  if (!callbacks) return;
  if (onUpdate) {
    Invoke(onUpdate);
    if (killed_) return;
  }
  // Runs once per call, even if a long frame skipped several passes.
  if (completedLoops_ > previousLoops && onStepComplete) {
    Invoke(onStepComplete);
    if (killed_) return;
  }
  if (complete_ && !wasComplete && onComplete) Invoke(onComplete);
}

void TweenNode::Complete(bool callbacks) {
  if (killed_ || EffectiveLoops() < 0) return;
  delayElapsed_ = delay;
  Goto(LoopsSpan(), callbacks);
  // A nested tween stays alive for its sequence.
  if (!killed_ && parent == nullptr) Kill(false);
}

void TweenNode::Kill(bool completeFirst) {
  if (killed_) return;
  if (completeFirst && EffectiveLoops() > 0) {
    delayElapsed_ = delay;
    Goto(LoopsSpan(), false);
    if (killed_) return;
  }
  // Taken out first because MarkKilled may clear it; it then runs on a node already dead, so a
  // Kill inside it does nothing.
  TweenCallback last = std::move(onKill);
  MarkKilled();
  if (last) SafeCall(last);
}

void TweenNode::KillSilently() {
  if (killed_) return;
  MarkKilled();
}

void TweenNode::SafeCall(const TweenCallback& callback) {
  // One failing callback must not stop every other tween of the frame.
  try {
    callback();
  } catch (const std::exception& e) {
    Console::LogException(std::string("Tween callback failed: ") + e.what());
  } catch (...) {
    Console::LogException("Tween callback failed with an unknown error");
  }
}

void TweenNode::Invoke(TweenCallback& callback) {
  ++callbackDepth_;
  SafeCall(callback);
  // Only the outermost callback clears them, once none is still running.
  if (--callbackDepth_ == 0 && killed_) DropCallbacks();
}

void TweenNode::DropCallbacks() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  customEase = nullptr;
}

void TweenNode::MarkKilled() {
  killed_ = true;
  playing_ = false;
  // Callbacks often hold handles to their own tween: drop them so nothing stays alive;
  // not while one of them is running, though (it would be freed under its own feet).
  if (callbackDepth_ == 0) DropCallbacks();
  OnKilled();
}

}  // namespace engine::tween::detail
