#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine::tween {
namespace {

void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(TweenPath, CatmullRomPassesThroughEveryWaypoint) {
  std::vector<Vec3> wps{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
  TweenPath path;
  path.Build(wps, PathType::CatmullRom, 10);
  // Where each waypoint lies along the length, measured on the same samples.
  double reached = 0;
  for (size_t i = 1; i < wps.size(); ++i) {
    double bestDistance = 1e9, bestFraction = 0;
    for (int k = 0; k <= 4000; ++k) {
      double f = k / 4000.0;
      double d = Vec3::Distance(path.PointAt(f), wps[i]);
      if (d < bestDistance) bestDistance = d, bestFraction = f;
    }
    SCOPED_TRACE(i);
    EXPECT_LT(bestDistance, 2e-3);
    EXPECT_GT(bestFraction, reached);  // in order
    reached = bestFraction;
  }
  ExpectNear(path.PointAt(0), wps.front());
  ExpectNear(path.PointAt(1), wps.back());
  // A curve through bent waypoints is longer than the straight legs.
  TweenPath straight;
  straight.Build(wps, PathType::Linear, 10);
  EXPECT_GT(path.length(), straight.length());
}

TEST(TweenPath, LinearPathsRunAtConstantSpeed) {
  TweenPath path;
  path.Build({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10);  // legs of 1 and 3
  EXPECT_DOUBLE_EQ(path.length(), 4);
  ExpectNear(path.PointAt(0.25), {1, 0, 0});
  ExpectNear(path.PointAt(0.5), {1, 1, 0});
  ExpectNear(path.PointAt(2), {1, 3, 0});
  ExpectNear(path.PointAt(-1), {0, 0, 0});
}

TEST(TweenPath, DegeneratePathsStayPut) {
  TweenPath empty;
  empty.Build({}, PathType::CatmullRom, 10);
  ExpectNear(empty.PointAt(0.5), {});
  TweenPath still;
  still.Build({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, PathType::CatmullRom, 0);
  ExpectNear(still.PointAt(0.5), {2, 2, 2});
  EXPECT_EQ(still.length(), 0);
}

TEST(TweenPathTween, StartsWhereTheObjectIsAndCanBeRelative) {
  test::TestApp t;
  t.SetFrameDelta(0.125);
  Object* o = Object::Create("o");
  o->transform().SetPosition({5, 0, 0});
  // A bounce: up one unit and back, along a curve through the top.
  Tween bounce = DOPath(o, {{0, 1, 0}, {0, 0, 0}}, 1, PathType::CatmullRom).SetRelative().SetEase(Ease::Linear);
  float highest = 0;
  bounce.OnUpdate([&] { highest = std::max(highest, o->transform().position().y); });
  t.RunFor(0.5);
  ExpectNear(o->transform().position(), {5, 1, 0}, 2e-3f);
  t.RunFor(0.5);
  ExpectNear(o->transform().position(), {5, 0, 0});
  EXPECT_NEAR(highest, 1, 2e-3f);

  // Three bounces of half a second under an id: back at the start after each.
  Tween bounces =
      DOPath(o, {{5, 1, 0}, {5, 0, 0}}, 0.5, PathType::CatmullRom).SetEase(Ease::OutBounce).SetLoops(3).SetId("bounce");
  t.RunFor(0.75);
  EXPECT_GT(o->transform().position().y, 0.1f);  // up again in the second bounce
  EXPECT_EQ(bounces.CompletedLoops(), 1);
  t.RunFor(0.75);
  ExpectNear(o->transform().position(), {5, 0, 0});
  EXPECT_FALSE(IsTweening("bounce"));

  // Absolute waypoints, local space, under a moved parent: the first leg runs from the
  // current local position.
  Object* parent = Object::Create("parent");
  parent->transform().SetPosition({10, 10, 0});
  Object* child = Object::Create("child", parent);
  DOLocalPath(child, {{2, 0, 0}, {2, 2, 0}}, 1).SetEase(Ease::Linear);
  t.RunFor(0.25);
  ExpectNear(child->transform().localPosition(), {1, 0, 0});
  t.RunFor(0.75);
  ExpectNear(child->transform().position(), {12, 12, 0});
}

}  // namespace
}  // namespace engine::tween
