#pragma once
// Easing curves for tweens: the standard (Penner) formulas, by their usual names.
#include <functional>

namespace engine::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Every tween that names no ease uses this one, as the common tween libraries do.
// Sequences are the exception: their own time runs linearly unless they are given an ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Overshoot of the Back eases when none is given.
inline constexpr double kDefaultOvershoot = 1.70158;

// A custom curve: the fraction of the pass (0..1) in, the eased fraction out.
using EaseFunction = std::function<float(float)>;

// The eased value at `fraction` (0..1) of a pass lasting `duration` seconds.
// `amplitude` is the overshoot of the Back eases and the amplitude of the Elastic ones;
// `period` (seconds, like the duration) is the Elastic period. 0 for either means the
// ease's own default: overshoot 1.70158; amplitude 1; period 0.3 x duration (0.45 x
// duration for InOutElastic). An Elastic amplitude below 1 counts as 1.
// Every ease gives exactly 0 at fraction 0 and exactly 1 at fraction 1.
double Evaluate(Ease ease, double fraction, double duration = 1, double amplitude = 0, double period = 0);

const char* EaseName(Ease ease);

}  // namespace engine::tween
