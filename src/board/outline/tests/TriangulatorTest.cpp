// Ear clipping: a whole cover of simple polygons, either winding, with the collinear
// points a cell contour is full of; broken polygons give what was found, never garbage.
#include <gtest/gtest.h>

#include <cmath>

#include "src/board/outline/Triangulator.h"

namespace board::test {
namespace {

using engine::Vec2;

// Runs the triangulator on small polygons and measures the triangles it returns by index into the
// same point list. The signed cross product is twice a triangle's area, positive when
// counter-clockwise; CoverOf sums the unsigned halves and counts each winding. For simple polygons
// the tests compare triangle count, index range, area and winding, while degenerate and
// self-crossing input is held to weaker promises.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

struct Cover {
  float area = 0;
  int clockwise = 0, counterClockwise = 0;
};

// Areas are summed unsigned, so overlapping triangles add up instead of cancelling out. Indices
// must already be within range, as they are used unchecked.
Cover CoverOf(const std::vector<Vec2>& pts, const std::vector<int32_t>& tri) {
  Cover c;
  // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping
  // around.
  for (size_t i = 0; i + 2 < tri.size(); i += 3) {
    float s = Cross(pts[tri[i]], pts[tri[i + 1]], pts[tri[i + 2]]);
    c.area += std::fabs(s) / 2;
    (s < 0 ? c.clockwise : c.counterClockwise)++;
  }
  return c;
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) { return {v.rbegin(), v.rend()}; }

TEST(Triangulator, CoversSimplePolygonsOnceInEitherWinding) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;  // counter-clockwise
    float area;
  };
  // The areas are worked out by hand: the L is a 2 by 2 square less one unit, 3, and the U is 3 by
  // 2 less its unit notch, 5.
  const std::vector<Case> cases = {
      {"triangle", {{0, 0}, {2, 0}, {0, 1}}, 1},
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"L shape (one reflex corner)", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
      {"rectangle with a point in every side, as a cell contour has",
       {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 4},
      {"U shape (a notch from above)", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5},
  };
  for (const Case& c : cases) {
    for (bool flip : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (flip ? ", clockwise" : ", counter-clockwise"));
      const auto pts = flip ? Reversed(c.points) : c.points;
      const auto tri = Triangulator(pts).Triangulate();
      // Points in the middle of a side count too: the rectangle's 8 points need 6 triangles, so 18
      // indices.
      ASSERT_EQ(tri.size(), 3 * (pts.size() - 2));
      // Asserted rather than expected, because CoverOf would read outside the points on a bad
      // index.
      for (int32_t i : tri) ASSERT_TRUE(i >= 0 && i < static_cast<int32_t>(pts.size()));
      Cover cover = CoverOf(pts, tri);
      EXPECT_NEAR(cover.area, c.area, 1e-5f);
      // Finished lists come back reversed, so every triangle winds clockwise.
      EXPECT_EQ(cover.counterClockwise, 0);
    }
  }
}

TEST(Triangulator, TooFewOrDegeneratePointsGiveNoTriangles) {
  struct Case { const char* name; std::vector<Vec2> points; };
  // The last two cases have enough points for a triangle but enclose no area, so a check on the
  // point count alone would not cover them.
  for (const Case& c : {Case{"none", {}}, Case{"two", {{0, 0}, {1, 1}}},
                        Case{"all on one line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                        Case{"one point three times", {{1, 1}, {1, 1}, {1, 1}}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Triangulator(c.points).Triangulate().empty());
  }
}

TEST(Triangulator, APolygonThatCrossesItselfGivesWhatWasFoundBeforeGivingUp) {
  // A bow tie: its two halves wind opposite ways, so clipping cannot finish.
  const std::vector<Vec2> pts = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}};
  const auto tri = Triangulator(pts).Triangulate();
  EXPECT_EQ(tri.size() % 3, 0u);
  // Five points would finish with 9 indices, so at most two triangles may come back; none at all
  // also passes.
  EXPECT_LT(tri.size(), 3 * (pts.size() - 2));
  for (int32_t i : tri) EXPECT_TRUE(i >= 0 && i < static_cast<int32_t>(pts.size()));
}

}  // namespace
}  // namespace board::test
