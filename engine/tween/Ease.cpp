#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

double OutBounce(double x) {
  constexpr double n = 7.5625, d = 2.75;
  if (x < 1 / d) return n * x * x;
  if (x < 2 / d) {
    x -= 1.5 / d;
    return n * x * x + 0.75;
  }
  if (x < 2.5 / d) {
    x -= 2.25 / d;
    return n * x * x + 0.9375;
  }
  x -= 2.625 / d;
  return n * x * x + 0.984375;
}

// The elastic phase shift for an amplitude (already at least 1) and a period.
double ElasticShift(double amplitude, double period) { return period / kTwoPi * std::asin(1 / amplitude); }

// t in seconds, d the pass length: the period is a time, so it must see real seconds.
double Elastic(Ease ease, double x, double d, double a, double p) {
  if (d <= 0) d = 1;
  if (a < 1) a = 1;
  switch (ease) {
    case Ease::InElastic: {
      if (p <= 0) p = d * 0.3;
      double s = ElasticShift(a, p);
      double u = x - 1;
      return -(a * std::pow(2.0, 10 * u) * std::sin((u * d - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      if (p <= 0) p = d * 0.3;
      double s = ElasticShift(a, p);
      return a * std::pow(2.0, -10 * x) * std::sin((x * d - s) * kTwoPi / p) + 1;
    }
    default: {  // InOutElastic
      if (p <= 0) p = d * 0.45;
      double s = ElasticShift(a, p);
      // As the classic formula has it: u counts half-passes, yet the phase takes u x d.
      double u = x * 2 - 1;
      if (u < 0) return -0.5 * (a * std::pow(2.0, 10 * u) * std::sin((u * d - s) * kTwoPi / p));
      return a * std::pow(2.0, -10 * u) * std::sin((u * d - s) * kTwoPi / p) * 0.5 + 1;
    }
  }
}

}  // namespace

double Evaluate(Ease ease, double x, double duration, double amplitude, double period) {
  if (!(x > 0)) return 0;  // also NaN
  if (x >= 1) return 1;
  double s = amplitude != 0 ? amplitude : kDefaultOvershoot;
  switch (ease) {
    case Ease::Linear:
      return x;
    case Ease::InSine:
      return 1 - std::cos(x * kPi / 2);
    case Ease::OutSine:
      return std::sin(x * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * x) - 1) / 2;
    case Ease::InQuad:
      return x * x;
    case Ease::OutQuad:
      return 1 - (1 - x) * (1 - x);
    case Ease::InOutQuad:
      return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2;
    case Ease::InCubic:
      return x * x * x;
    case Ease::OutCubic:
      return 1 - std::pow(1 - x, 3);
    case Ease::InOutCubic:
      return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
    case Ease::InQuart:
      return x * x * x * x;
    case Ease::OutQuart:
      return 1 - std::pow(1 - x, 4);
    case Ease::InOutQuart:
      return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2;
    case Ease::InExpo:
      return std::pow(2.0, 10 * x - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0, -10 * x);
    case Ease::InOutExpo:
      return x < 0.5 ? std::pow(2.0, 20 * x - 10) / 2 : (2 - std::pow(2.0, -20 * x + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - x * x);
    case Ease::OutCirc:
      return std::sqrt(1 - (x - 1) * (x - 1));
    case Ease::InOutCirc:
      return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
    case Ease::InBack:
      return x * x * ((s + 1) * x - s);
    case Ease::OutBack: {
      double u = x - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      double k = s * 1.525;
      double u = x * 2;
      if (u < 1) return 0.5 * (u * u * ((k + 1) * u - k));
      u -= 2;
      return 0.5 * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, x, duration, amplitude, period);
    case Ease::InBounce:
      return 1 - OutBounce(1 - x);
    case Ease::OutBounce:
      return OutBounce(x);
    case Ease::InOutBounce:
      return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2;
  }
  return x;
}

const char* EaseName(Ease ease) {
  static const char* const names[] = {"Linear",       "InSine",   "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
                                      "InOutQuad",    "InCubic",  "OutCubic",  "InOutCubic", "InQuart",   "OutQuart",
                                      "InOutQuart",   "InExpo",   "OutExpo",   "InOutExpo",  "InCirc",    "OutCirc",
                                      "InOutCirc",    "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
                                      "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
  auto i = static_cast<size_t>(ease);
  return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}

}  // namespace engine::tween
