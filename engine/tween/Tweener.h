#pragma once
// A tween of one value: an ease and a small property struct, with no virtual call per
// property. A property knows how to read and write its value and how the start and end
// values are formed; Tweener does the timing through TweenNode.
//
// A property P provides:
//   void Start(bool relative);              // capture the start value (once)
//   bool From(bool relative);               // capture as a from-tween and show the start
//   void Apply(double eased, int passIndex);// show the value; passIndex > 0 only for
//                                           // Incremental loops
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween::detail {

// Arithmetic the lerped properties need, for every value kind they tween.
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, double s) { return static_cast<float>(a * s); }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 Mul(Vec3 a, double s) { return a * static_cast<float>(s); }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Mul(Color a, double s) {
  float f = static_cast<float>(s);
  return {a.r * f, a.g * f, a.b * f, a.a * f};
}

// A value lerped from a start to an end. Access A provides:
//   using Value; Value Get() const; void Set(const Value&);
//   void Shape(Value& moving, const Value& anchor, bool relative) const;
// Shape fixes the end (Start) or the start (From) against the other: it keeps the axes
// the tween does not touch and, for rotations, picks the short way round.
template <class A>
struct LerpProperty {
  using Value = typename A::Value;
  A access;
  Value given{};
  Value from{};
  Value to{};
  bool captured = false;

  void Start(bool relative) {
    if (captured) return;
    captured = true;
    from = access.Get();
    to = relative ? Add(from, given) : given;
    access.Shape(to, from, relative);
  }
  bool From(bool relative) {
    to = access.Get();
    from = relative ? Add(to, given) : given;
    access.Shape(from, to, relative);
    captured = true;
    access.Set(from);
    return true;
  }
  void Apply(double eased, int pass) {
    Value delta = Sub(to, from);
    Value v;
    if (eased == 1) {
      v = to;
    } else if (eased == 0) {
      v = from;
    } else {
      v = Add(from, Mul(delta, eased));
    }
    if (pass > 0) v = Add(v, Mul(delta, pass));
    access.Set(v);
  }
};

template <class P>
class Tweener final : public TweenNode {
 public:
  explicit Tweener(P property) : TweenNode(false), property_(std::move(property)) {}
  P& property() { return property_; }

  bool MakeFrom(bool relativeFrom) override {
    if (OwnerDead()) return false;
    return property_.From(relativeFrom);
  }

 protected:
  void Startup() override { property_.Start(relative); }
  void ApplyEased(double eased, int loopIndex, bool) override {
    property_.Apply(eased, loopType == LoopType::Incremental ? loopIndex : 0);
  }

 private:
  P property_;
};

}  // namespace engine::tween::detail
