#pragma once
// What the factories tween: transform parts, colours, plain floats and paths.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

enum class RotateMode {
  Fast,           // the short way round on each axis (never more than 180 degrees)
  FastBeyond360,  // exactly from the start angles to the end angles, full turns included
};

namespace detail {

enum AxisMask : unsigned { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisAll = 7 };

inline Vec3 MergeAxes(Vec3 base, Vec3 v, unsigned mask) {
  if (mask & kAxisX) base.x = v.x;
  if (mask & kAxisY) base.y = v.y;
  if (mask & kAxisZ) base.z = v.z;
  return base;
}

// A Vec3 part of a transform, on some axes only (the others are left to other tweens).
template <Vec3 (Transform::*GetFn)() const, void (Transform::*SetFn)(Vec3)>
struct TransformVecAccess {
  using Value = Vec3;
  Transform* t = nullptr;
  unsigned mask = kAxisAll;
  Vec3 Get() const { return (t->*GetFn)(); }
  void Set(const Vec3& v) const { (t->*SetFn)(mask == kAxisAll ? v : MergeAxes((t->*GetFn)(), v, mask)); }
  void Shape(Vec3& moving, const Vec3& anchor, bool) const { moving = MergeAxes(anchor, moving, mask); }
};

using LocalPositionAccess = TransformVecAccess<&Transform::localPosition, &Transform::SetLocalPosition>;
using PositionAccess = TransformVecAccess<&Transform::position, &Transform::SetPosition>;
using LocalScaleAccess = TransformVecAccess<&Transform::localScale, &Transform::SetLocalScale>;

inline float ShortAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Euler angles, local or world.
struct RotationAccess {
  using Value = Vec3;
  Transform* t = nullptr;
  bool world = false;
  RotateMode mode = RotateMode::Fast;
  Vec3 Get() const { return world ? t->eulerAngles() : t->localEulerAngles(); }
  void Set(const Vec3& v) const {
    if (world)
      t->SetEulerAngles(v);
    else
      t->SetLocalEulerAngles(v);
  }
  // An absolute turn in Fast mode goes the short way; a relative one turns by what it says.
  void Shape(Vec3& moving, const Vec3& anchor, bool relative) const {
    if (mode != RotateMode::Fast || relative) return;
    moving = {anchor.x + ShortAngle(moving.x - anchor.x), anchor.y + ShortAngle(moving.y - anchor.y),
              anchor.z + ShortAngle(moving.z - anchor.z)};
  }
};

// The whole colour of anything with `Color color() const` and `void SetColor(Color)`.
template <class T>
struct ColorAccess {
  using Value = Color;
  T* p = nullptr;
  Color Get() const { return p->color(); }
  void Set(const Color& c) const { p->SetColor(c); }
  void Shape(Color&, const Color&, bool) const {}
};

// Only the alpha of such a colour; the channels stay as they are.
template <class T>
struct AlphaAccess {
  using Value = Color;
  T* p = nullptr;
  Color Get() const { return p->color(); }
  void Set(const Color& c) const {
    Color cur = p->color();
    cur.a = c.a;
    p->SetColor(cur);
  }
  void Shape(Color& moving, const Color& anchor, bool) const { moving = {anchor.r, anchor.g, anchor.b, moving.a}; }
};

struct FloatAccess {
  using Value = float;
  std::function<float()> get;
  std::function<void(float)> set;
  float Get() const { return get(); }
  void Set(const float& v) const { set(v); }
  void Shape(float&, const float&, bool) const {}
};

// A float that belongs to nobody: from and to are fixed, each step is reported.
struct VirtualFloatProperty {
  float from = 0, to = 0;
  std::function<void(float)> onValue;
  void Start(bool) {}
  bool From(bool) { return false; }
  void Apply(double eased, int pass) {
    if (!onValue) return;
    double delta = static_cast<double>(to) - from;
    onValue(eased == 1 && pass == 0 ? to : static_cast<float>(from + delta * (eased + pass)));
  }
};

// A move along waypoints. The path starts where the transform is when the tween starts;
// relative waypoints are offsets from there.
struct PathProperty {
  Transform* t = nullptr;
  bool world = true;
  std::vector<Vec3> points;
  PathType type = PathType::Linear;
  int resolution = 10;
  TweenPath path;
  bool captured = false;

  Vec3 Get() const { return world ? t->position() : t->localPosition(); }
  void Set(Vec3 v) const {
    if (world)
      t->SetPosition(v);
    else
      t->SetLocalPosition(v);
  }
  void Start(bool relative) {
    if (captured) return;
    captured = true;
    Vec3 start = Get();
    std::vector<Vec3> wps;
    wps.reserve(points.size() + 1);
    wps.push_back(start);
    for (Vec3 p : points) wps.push_back(relative ? start + p : p);
    points.clear();
    path.Build(std::move(wps), type, resolution);
  }
  bool From(bool) { return false; }
  void Apply(double eased, int pass) {
    Vec3 p = path.PointAt(eased);
    if (pass > 0 && path.waypoints().size() > 1)
      p += (path.waypoints().back() - path.waypoints().front()) * static_cast<float>(pass);
    Set(p);
  }
};

}  // namespace detail
}  // namespace engine::tween
