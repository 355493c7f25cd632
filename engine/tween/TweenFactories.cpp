/*
 * Builds the node behind each tween and returns a handle to it. The overloads that take an object
 * find its transform through OnObject and then call the Transform overload of the same name. That
 * one picks an access type and passes it to Vec, Path or Rotate, which wrap it in a node and set
 * the target and the life to watch. These helpers and the two float factories all end in Launch,
 * which checks the duration and registers the node. Nothing is animated here: the manager steps
 * the node later.
 */
#include "engine/tween/TweenFactories.h"

#include <cmath>
#include <string>

#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace detail {

// Infinity is refused along with NaN and negative values, so whatever comes back is finite and at
// least 0. For example, -0.5 logs a warning under the caller's name and gives 0, which makes the
// tween a single pass that is at its end on the first step.
double CheckedDuration(double duration, const char* caller) {
  if (std::isfinite(duration) && duration >= 0) return duration;
  Console::LogWarning(std::string(caller) + ": duration " + std::to_string(duration) + " is not valid; using 0");
  return 0;
}

// The duration is stored before the node is registered, so the manager never holds a node with an
// unchecked one. With no App the node is killed at once but still handed out: that handle tests
// true yet is dead, unlike the empty handle a missing target gives.
Tween Launch(std::shared_ptr<TweenNode> node, double duration, const char* caller) {
  node->duration = CheckedDuration(duration, caller);
  // Current logs the missing App itself, so nothing more is reported here.
  if (auto* m = TweenManager::Current(caller))
    m->Add(node);
  else
    node->KillSilently();
  // Moving is fine only at this point, because Add above was given its own copy of the pointer.
  return Tween(std::move(node));
}

void MissingTarget(const char* caller) { Console::LogError(std::string(caller) + ": no target to tween"); }

namespace {

// Common end of the move, scale and rotate factories. The access says which value of the transform
// is driven; `to` is stored as given, since settings chained after the launch, such as
// SetRelative, can still change its meaning.
template <class Access>
Tween Vec(Transform& t, Access access, Vec3 to, double duration, const char* caller) {
  LerpProperty<Access> p;
  p.access = access;
  p.given = to;
  auto node = std::make_shared<Tweener<LerpProperty<Access>>>(std::move(p));
  // The transform's address is the key, the same one SetTarget(Object*) uses, so tweens started
  // from an object or from its transform are matched alike.
  node->target = &t;
  // The access keeps a bare pointer to the transform, and the object's life token is what ends the
  // tween in time. A transform without an object is not watched, so it has to outlive the tween.
  if (Object* o = t.gameObject()) node->TrackLife(o->lifeToken());
  return Launch(std::move(node), duration, caller);
}

// Same target and life rules as Vec, but with a property that holds the whole waypoint list.
// Points and resolution are passed on exactly as given, an empty list included.
Tween Path(Transform& t, bool world, std::vector<Vec3> points, double duration, PathType type, int resolution,
           const char* caller) {
  PathProperty p;
  p.t = &t;
  p.world = world;
  p.points = std::move(points);
  p.type = type;
  p.resolution = resolution;
  auto node = std::make_shared<Tweener<PathProperty>>(std::move(p));
  node->target = &t;
  if (Object* o = t.gameObject()) node->TrackLife(o->lifeToken());
  return Launch(std::move(node), duration, caller);
}

// Fills its access by hand because a rotation needs a space and a mode where On would set an axis
// mask. After that it is an ordinary Vec tween whose end value is the Euler angles.
Tween Rotate(Transform& t, bool world, Vec3 euler, double duration, RotateMode mode, const char* caller) {
  RotationAccess a;
  a.t = &t;
  a.world = world;
  a.mode = mode;
  return Vec(t, a, euler, duration, caller);
}

// Access cannot be deduced from the arguments, so each call names it. The result points at t and
// does not own it.
template <class Access>
Access On(Transform& t, unsigned mask) {
  Access a;
  a.t = &t;
  a.mask = mask;
  return a;
}

}  // namespace
}  // namespace detail

using namespace detail;

Tween DOMove(Transform& t, Vec3 to, double d) { return Vec(t, On<PositionAccess>(t, kAxisAll), to, d, "Tween.DOMove"); }
Tween DOLocalMove(Transform& t, Vec3 to, double d) {
  return Vec(t, On<LocalPositionAccess>(t, kAxisAll), to, d, "Tween.DOLocalMove");
}
// The zeros only fill up the vector: the mask keeps them from being used. DOMoveX(t, 3, 1) passes
// {3, 0, 0} with kAxisX, so y and z stay free for other tweens.
Tween DOMoveX(Transform& t, float x, double d) {
  return Vec(t, On<PositionAccess>(t, kAxisX), {x, 0, 0}, d, "Tween.DOMoveX");
}
Tween DOMoveY(Transform& t, float y, double d) {
  return Vec(t, On<PositionAccess>(t, kAxisY), {0, y, 0}, d, "Tween.DOMoveY");
}
Tween DOLocalMoveX(Transform& t, float x, double d) {
  return Vec(t, On<LocalPositionAccess>(t, kAxisX), {x, 0, 0}, d, "Tween.DOLocalMoveX");
}
Tween DOLocalMoveY(Transform& t, float y, double d) {
  return Vec(t, On<LocalPositionAccess>(t, kAxisY), {0, y, 0}, d, "Tween.DOLocalMoveY");
}
Tween DOPath(Transform& t, std::vector<Vec3> w, double d, PathType type, int res) {
  return Path(t, true, std::move(w), d, type, res, "Tween.DOPath");
}
Tween DOLocalPath(Transform& t, std::vector<Vec3> w, double d, PathType type, int res) {
  return Path(t, false, std::move(w), d, type, res, "Tween.DOLocalPath");
}
Tween DOScale(Transform& t, Vec3 to, double d) {
  return Vec(t, On<LocalScaleAccess>(t, kAxisAll), to, d, "Tween.DOScale");
}
// One factor for all three axes: 2 becomes {2, 2, 2}, and with kAxisAll each component counts.
Tween DOScale(Transform& t, float s, double d) {
  return Vec(t, On<LocalScaleAccess>(t, kAxisAll), {s, s, s}, d, "Tween.DOScale");
}
Tween DOScaleX(Transform& t, float x, double d) {
  return Vec(t, On<LocalScaleAccess>(t, kAxisX), {x, 0, 0}, d, "Tween.DOScaleX");
}
Tween DOScaleY(Transform& t, float y, double d) {
  return Vec(t, On<LocalScaleAccess>(t, kAxisY), {0, y, 0}, d, "Tween.DOScaleY");
}
Tween DOLocalRotate(Transform& t, Vec3 e, double d, RotateMode m) {
  return Rotate(t, false, e, d, m, "Tween.DOLocalRotate");
}
Tween DORotate(Transform& t, Vec3 e, double d, RotateMode m) { return Rotate(t, true, e, d, m, "Tween.DORotate"); }

namespace {
// An object without a life token is treated like a null one, and this is tested before its
// transform is touched.
Transform* Of(Object* o, const char* caller) {
  if (o && o->lifeToken()) return &o->transform();
  MissingTarget(caller);
  return nullptr;
}
}  // namespace

// Calls fn at once and at most once, before returning. The callers' lambdas rely on this: they
// capture parameters by reference and must not be stored.
template <class Fn>
Tween OnObject(Object* o, const char* caller, Fn&& fn) {
  if (Transform* t = Of(o, caller)) return fn(*t);
  return {};
}

// `tr` is a Transform&, so the inner call picks the Transform overload and does not recurse. The
// overloads below follow the same pattern.
Tween DOMove(Object* o, Vec3 to, double d) {
  return OnObject(o, "Tween.DOMove", [&](Transform& tr) { return DOMove(tr, to, d); });
}
Tween DOLocalMove(Object* o, Vec3 to, double d) {
  return OnObject(o, "Tween.DOLocalMove", [&](Transform& tr) { return DOLocalMove(tr, to, d); });
}
Tween DOMoveX(Object* o, float x, double d) {
  return OnObject(o, "Tween.DOMoveX", [&](Transform& tr) { return DOMoveX(tr, x, d); });
}
Tween DOMoveY(Object* o, float y, double d) {
  return OnObject(o, "Tween.DOMoveY", [&](Transform& tr) { return DOMoveY(tr, y, d); });
}
Tween DOLocalMoveX(Object* o, float x, double d) {
  return OnObject(o, "Tween.DOLocalMoveX", [&](Transform& tr) { return DOLocalMoveX(tr, x, d); });
}
Tween DOLocalMoveY(Object* o, float y, double d) {
  return OnObject(o, "Tween.DOLocalMoveY", [&](Transform& tr) { return DOLocalMoveY(tr, y, d); });
}
// Moving the list out inside the lambda is fine because OnObject runs it no more than once.
Tween DOPath(Object* o, std::vector<Vec3> w, double d, PathType type, int res) {
  return OnObject(o, "Tween.DOPath", [&](Transform& tr) { return DOPath(tr, std::move(w), d, type, res); });
}
Tween DOLocalPath(Object* o, std::vector<Vec3> w, double d, PathType type, int res) {
  return OnObject(o, "Tween.DOLocalPath", [&](Transform& tr) { return DOLocalPath(tr, std::move(w), d, type, res); });
}
Tween DOScale(Object* o, Vec3 to, double d) {
  return OnObject(o, "Tween.DOScale", [&](Transform& tr) { return DOScale(tr, to, d); });
}
Tween DOScale(Object* o, float s, double d) {
  return OnObject(o, "Tween.DOScale", [&](Transform& tr) { return DOScale(tr, s, d); });
}
Tween DOScaleX(Object* o, float x, double d) {
  return OnObject(o, "Tween.DOScaleX", [&](Transform& tr) { return DOScaleX(tr, x, d); });
}
Tween DOScaleY(Object* o, float y, double d) {
  return OnObject(o, "Tween.DOScaleY", [&](Transform& tr) { return DOScaleY(tr, y, d); });
}
Tween DOLocalRotate(Object* o, Vec3 e, double d, RotateMode m) {
  return OnObject(o, "Tween.DOLocalRotate", [&](Transform& tr) { return DOLocalRotate(tr, e, d, m); });
}
Tween DORotate(Object* o, Vec3 e, double d, RotateMode m) {
  return OnObject(o, "Tween.DORotate", [&](Transform& tr) { return DORotate(tr, e, d, m); });
}

// Both functions are required, since calling an empty std::function throws. No target or life is
// set here, so KillTarget cannot find this tween until SetTarget is called on the handle.
Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float to, double d) {
  if (!getter || !setter) {
    MissingTarget("Tween.DOFloat");
    return {};
  }
  LerpProperty<FloatAccess> p;
  p.access.get = std::move(getter);
  p.access.set = std::move(setter);
  p.given = to;
  return Launch(std::make_shared<Tweener<LerpProperty<FloatAccess>>>(std::move(p)), d, "Tween.DOFloat");
}

// Needs no getter because the start value is given rather than read. Like DOFloat it starts
// without a target.
Tween DOVirtualFloat(float from, float to, double d, std::function<void(float)> onValue) {
  VirtualFloatProperty p;
  p.from = from;
  p.to = to;
  p.onValue = std::move(onValue);
  return Launch(std::make_shared<Tweener<VirtualFloatProperty>>(std::move(p)), d, "Tween.DOVirtualFloat");
}

}  // namespace engine::tween
