#pragma once
// The ways to start a tween, named like the common tween library's so game code reads
// the same. Each takes its end value and its duration in seconds, starts by itself and
// returns the handle. A missing target logs an error and gives an empty handle; a
// duration below 0 (or not a number) counts as 0 with a warning.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenProperties.h"

namespace engine::tween {

// Position (world) and local position; the X and Y forms leave the other axes alone.
Tween DOMove(Transform& t, Vec3 to, double duration);
Tween DOLocalMove(Transform& t, Vec3 to, double duration);
Tween DOMoveX(Transform& t, float x, double duration);
Tween DOMoveY(Transform& t, float y, double duration);
Tween DOLocalMoveX(Transform& t, float x, double duration);
Tween DOLocalMoveY(Transform& t, float y, double duration);
// Along waypoints at constant speed, from where the transform is when the tween starts
// (the waypoints are offsets from there when relative). Catmull-Rom passes through
// every waypoint; `resolution` straight pieces per segment measure its length.
Tween DOPath(Transform& t, std::vector<Vec3> waypoints, double duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween DOLocalPath(Transform& t, std::vector<Vec3> waypoints, double duration, PathType type = PathType::Linear,
                  int resolution = 10);
// Local scale.
Tween DOScale(Transform& t, Vec3 to, double duration);
Tween DOScale(Transform& t, float uniform, double duration);
Tween DOScaleX(Transform& t, float x, double duration);
Tween DOScaleY(Transform& t, float y, double duration);
// Euler angles in degrees.
Tween DOLocalRotate(Transform& t, Vec3 euler, double duration, RotateMode mode = RotateMode::Fast);
Tween DORotate(Transform& t, Vec3 euler, double duration, RotateMode mode = RotateMode::Fast);

// The same on an object's transform.
Tween DOMove(Object* o, Vec3 to, double duration);
Tween DOLocalMove(Object* o, Vec3 to, double duration);
Tween DOMoveX(Object* o, float x, double duration);
Tween DOMoveY(Object* o, float y, double duration);
Tween DOLocalMoveX(Object* o, float x, double duration);
Tween DOLocalMoveY(Object* o, float y, double duration);
Tween DOPath(Object* o, std::vector<Vec3> waypoints, double duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween DOLocalPath(Object* o, std::vector<Vec3> waypoints, double duration, PathType type = PathType::Linear,
                  int resolution = 10);
Tween DOScale(Object* o, Vec3 to, double duration);
Tween DOScale(Object* o, float uniform, double duration);
Tween DOScaleX(Object* o, float x, double duration);
Tween DOScaleY(Object* o, float y, double duration);
Tween DOLocalRotate(Object* o, Vec3 euler, double duration, RotateMode mode = RotateMode::Fast);
Tween DORotate(Object* o, Vec3 euler, double duration, RotateMode mode = RotateMode::Fast);

// Any float through a getter and a setter (an audio volume, a fill amount). Give it a
// target with SetTarget(component) when the setter reaches into one, so that it dies
// with it.
Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);
// A float of nobody's: `onValue` gets each step's value, from `from` to `to`.
Tween DOVirtualFloat(float from, float to, double duration, std::function<void(float)> onValue);

namespace detail {
double CheckedDuration(double duration, const char* caller);
// Registers the node with the current App's manager and hands out its handle.
Tween Launch(std::shared_ptr<TweenNode> node, double duration, const char* caller);
void MissingTarget(const char* caller);
}  // namespace detail

// The colour, or only the alpha, of anything with `Color color() const` and
// `void SetColor(Color)` (sprites, texts). The tween's target is that renderer.
template <class T>
Tween DOColor(T* target, Color to, double duration) {
  if (!target) {
    detail::MissingTarget("Tween.DOColor");
    return {};
  }
  detail::LerpProperty<detail::ColorAccess<T>> p;
  p.access.p = target;
  p.given = to;
  auto node = std::make_shared<detail::Tweener<decltype(p)>>(std::move(p));
  node->target = target;
  if constexpr (std::is_base_of_v<Tracked, T>) node->TrackLife(target->lifeToken());
  return detail::Launch(std::move(node), duration, "Tween.DOColor");
}

template <class T>
Tween DOFade(T* target, float alpha, double duration) {
  if (!target) {
    detail::MissingTarget("Tween.DOFade");
    return {};
  }
  detail::LerpProperty<detail::AlphaAccess<T>> p;
  p.access.p = target;
  p.given = Color(0, 0, 0, alpha);
  auto node = std::make_shared<detail::Tweener<decltype(p)>>(std::move(p));
  node->target = target;
  if constexpr (std::is_base_of_v<Tracked, T>) node->TrackLife(target->lifeToken());
  return detail::Launch(std::move(node), duration, "Tween.DOFade");
}

}  // namespace engine::tween
