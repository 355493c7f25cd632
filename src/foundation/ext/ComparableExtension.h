#pragma once
// Clamping and range tests by the value type's own ordering (operator<).
#include <cstdint>

namespace SvcModule::Utility {

class ComparableExtension {
 public:
  // No check that min <= max: a value below min gives min, anything above max gives max.
  template <class T>
  static T Clamp(const T& val, const T& min, const T& max) {
    if (val < min) return min;
    if (!(max < val)) return val;
    return max;
  }
  static int32_t Clamp(int32_t val, int32_t min, int32_t max) { return Clamp<int32_t>(val, min, max); }

  template <class T>
  static T ClampMax(const T& val, const T& max) { return max < val ? max : val; }
  static int32_t ClampMax(int32_t val, int32_t max) { return ClampMax<int32_t>(val, max); }

  template <class T>
  static T ClampMin(const T& val, const T& min) { return val < min ? min : val; }
  static int32_t ClampMin(int32_t val, int32_t min) { return ClampMin<int32_t>(val, min); }

  // Both ends included; max is not consulted when val is below min.
  template <class T>
  static bool IsIn(const T& val, const T& min, const T& max) { return !(val < min) && !(max < val); }
  static bool IsIn(int32_t val, int32_t min, int32_t max) { return IsIn<int32_t>(val, min, max); }

  // Of `others` followed by `val`; among equals the first in that order wins.
  template <class T, class... Rest>
  static T Max(const T& val, const Rest&... others) {
    return Pick<true>(static_cast<const T&>(others)..., val);
  }
  template <class T, class... Rest>
  static T Min(const T& val, const Rest&... others) {
    return Pick<false>(static_cast<const T&>(others)..., val);
  }

 private:
  template <class T>
  static bool IsAbsent(const T& v) {
    if constexpr (requires { v.has_value(); }) return !v.has_value(); else return false;
  }
  // Absent (empty optional) values are skipped; all absent gives an absent value.
  template <bool greatest, class T, class... Rest>
  static T Pick(const T& first, const Rest&... rest) {
    const T* best = &first;
    auto consider = [&best](const T& v) {
      if (IsAbsent(v)) return;
      if (IsAbsent(*best) || (greatest ? (*best < v) : (v < *best))) best = &v;
    };
    (consider(rest), ...);
    (void)consider;  // unused when there is one value
    return *best;
  }
};

}  // namespace SvcModule::Utility
