#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine::tween {
namespace {

struct EaseCase {
  Ease ease;
  double atHalf;
};

// Values at the half-way point, worked out from the textbook curves by hand.
const EaseCase kHalfway[] = {
    {Ease::Linear, 0.5},
    {Ease::InSine, 1 - std::sqrt(0.5)},
    {Ease::OutSine, std::sqrt(0.5)},
    {Ease::InOutSine, 0.5},
    {Ease::InQuad, 0.25},
    {Ease::OutQuad, 0.75},
    {Ease::InOutQuad, 0.5},
    {Ease::InCubic, 0.125},
    {Ease::OutCubic, 0.875},
    {Ease::InOutCubic, 0.5},
    {Ease::InQuart, 0.0625},
    {Ease::OutQuart, 0.9375},
    {Ease::InOutQuart, 0.5},
    {Ease::InExpo, 0.03125},
    {Ease::OutExpo, 0.96875},
    {Ease::InOutExpo, 0.5},
    {Ease::InCirc, 1 - std::sqrt(0.75)},
    {Ease::OutCirc, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.5},
    {Ease::InBack, 0.25 * (2.70158 * 0.5 - 1.70158)},
    {Ease::OutBack, 1 - 0.25 * (2.70158 * 0.5 - 1.70158)},
    {Ease::InOutBack, 0.5},
    // Elastic, default amplitude 1 and period 0.3: 2^-5 x sin(5 pi / 6) about the ends.
    {Ease::InElastic, -0.015625},
    {Ease::OutElastic, 1.015625},
    {Ease::InOutElastic, 0.5},
    {Ease::InBounce, 0.234375},
    {Ease::OutBounce, 0.765625},
    {Ease::InOutBounce, 0.5},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
  for (const auto& c : kHalfway) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_EQ(Evaluate(c.ease, 0), 0.0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.0);
    EXPECT_NEAR(Evaluate(c.ease, 0.5), c.atHalf, 1e-9);
  }
}

TEST(Ease, FractionsOutsideThePassAreClampedAndNaNIsTheStart) {
  EXPECT_EQ(Evaluate(Ease::OutElastic, -0.5), 0.0);
  EXPECT_EQ(Evaluate(Ease::InBack, 3), 1.0);
  EXPECT_EQ(Evaluate(Ease::OutQuad, std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(Ease, BackTakesItsOvershoot) {
  // InBack(x) = x^2 ((s + 1) x - s); with s = 2 at 0.5: 0.25 x (1.5 - 2) = -0.125.
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5, 1, 2), -0.125, 1e-12);
  // 0 overshoot means the default, not a plain cubic.
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5, 1, 0), Evaluate(Ease::InBack, 0.5, 1, 1.70158), 1e-12);
}

struct ElasticCase {
  const char* name;
  Ease ease;
  double fraction, duration, amplitude, period, expected;
};

const ElasticCase kElastic[] = {
    // Period 0.3 s on a 1 s pass: at 0.1 the swing is 2^-1 x sin(pi/6) above the end.
    {"out at 0.1", Ease::OutElastic, 0.1, 1, 1, 0.3, 1.25},
    {"amplitude below 1 counts as 1", Ease::OutElastic, 0.1, 1, 0.5, 0.3, 1.25},
    {"default period is 0.3 of the pass", Ease::OutElastic, 0.1, 1, 0, 0, 1.25},
    // The period is seconds: twice the pass with twice the period is the same curve.
    {"period scales with the pass", Ease::OutElastic, 0.1, 2, 1, 0.6, 1.25},
    // Period 0.2 s: at 0.1 the swing is 2^-1 x sin(pi/2).
    {"period 0.2", Ease::OutElastic, 0.1, 1, 1, 0.2, 1.5},
    {"in at 0.5", Ease::InElastic, 0.5, 1, 1, 0.3, -0.015625},
    // A button's spring: amplitude 1.2, period 0.15 s over 1.3 s.
    {"button spring", Ease::OutElastic, 0.25, 1.3, 1.2, 0.15, 1.0131621324096312},
    // A popup's entrance: amplitude 0.8 (so 1), period 0.625 x 0.7 s.
    {"popup entrance", Ease::OutElastic, 0.5, 0.7, 0.8, 0.4375, 0.9903432189257829},
};

TEST(Ease, ElasticHonoursAmplitudeAndPeriodInSeconds) {
  for (const auto& c : kElastic) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Evaluate(c.ease, c.fraction, c.duration, c.amplitude, c.period), c.expected, 1e-9);
  }
}

}  // namespace
}  // namespace engine::tween
