/*
 * Checks grid points, a C-runtime-style random generator and the toolkit's random helpers against
 * values worked out by hand. The helper tests share static seed state, so their fixture resets it
 * before and after each test. Where an assertion is expected, a TestApp supplies the log that is
 * searched afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "engine/testing/TestApp.h"
#include "src/foundation/toolkit/MSRandom.h"
#include "src/foundation/toolkit/Point.h"
#include "src/foundation/toolkit/TLTool.h"

namespace {

using foundation::Point;
using Dir = foundation::Point::CardinalDirection;
using TLCommon::TLTool;

// The logging facade writes an assertion's message with its blanks as underscores.
bool Asserted(engine::test::TestApp& t, std::string message) {
  for (auto& c : message)
    if (c == ' ') c = '_';
  return t.log().Contains("[ASSERT]_" + message);
}

TEST(PointTest, ClampingConstructorAndText) {
  struct Case {
    int x, y, lo, hi;
    Point want;
  };
  const Case cases[] = {
      {12, -3, 0, 8, {8, 0}}, {4, 5, 0, 8, {4, 5}}, {-1, 9, 0, 8, {0, 8}}, {3, 3, 5, 4, {5, 5}},  // not above Max, below Min
  };
  for (const auto& c : cases) EXPECT_EQ(Point(c.x, c.y, c.lo, c.hi), c.want) << c.x << "," << c.y;
  EXPECT_EQ(Point(3, 7).ToString(), "[3,7]");
  EXPECT_EQ(Point(-2, 10).ToString(), "[-2,10]");
  Point p;
  // The offset is first minus second, (3, -8), and each coordinate is then clamped to -4..4, which
  // turns -8 into -4.
  p.SetFromOffset({5, 1}, {2, 9}, -4, 4);
  EXPECT_EQ(p, Point(3, -4));
  EXPECT_EQ(Point(5, 1) - Point(2, 9), Point(3, -8));
}

TEST(PointTest, DistanceAdjacencyAndDirection) {
  struct Case {
    Point a, b;
    bool adjacent;
    Dir dir;
  };
  // East is toward smaller x and north toward larger y, so (5, 0) to (0, 7) is NE. Diagonal
  // neighbours and the point itself don't count as adjacent.
  const Case cases[] = {
      {{2, 2}, {3, 3}, false, Dir::NW}, {{2, 2}, {2, 1}, true, Dir::S},  {{2, 2}, {2, 3}, true, Dir::N},
      {{2, 2}, {1, 1}, false, Dir::SE}, {{2, 2}, {2, 2}, false, Dir::None}, {{2, 2}, {9, 2}, false, Dir::W},
      {{0, 0}, {-1, 0}, true, Dir::E},  {{5, 0}, {0, 7}, false, Dir::NE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Adjacent(c.b), c.adjacent) << c.a << " " << c.b;
    EXPECT_EQ(c.a.DirectionTo(c.b), c.dir) << c.a << " " << c.b;
  }
  EXPECT_FLOAT_EQ(Point(0, 0).DistanceTo({3, 4}), 5.0f);
  // Far-apart points wrap like 32-bit integers instead of trapping.
  EXPECT_NO_FATAL_FAILURE((void)Point(INT32_MAX, INT32_MIN).DistanceTo({INT32_MIN, INT32_MAX}));
}

TEST(PointTest, EqualityHashAndBoxedEquals) {
  engine::test::TestApp t;
  EXPECT_EQ(Point(3, 5).GetHashCode(), 3 ^ 5);
  std::unordered_set<Point> set{{1, 2}, {2, 1}, {1, 2}};
  EXPECT_EQ(set.size(), 2u);  // equal hashes, distinct points
  EXPECT_TRUE(Point(1, 2).Equals(std::any(Point(1, 2))));
  EXPECT_FALSE(Point(1, 2).Equals(std::any(Point(2, 1))));
  EXPECT_FALSE(Point(1, 2).Equals(std::any(12)));
  EXPECT_FALSE(Point(1, 2).Equals(std::any()));
  EXPECT_TRUE(t.log().Contains("[ASSERT]"));
}

TEST(MSRandomTest, MatchesTheCRuntimeSequence) {
  Tollary::MSRandom r(0);
  // From state 0 one step gives 0 * 214013 + 2531011, and the output is taken from bit 16 upward:
  // 2531011 / 65536 is 38.
  EXPECT_EQ(r.Next(), 38);
  EXPECT_EQ(r.seed, 2531011);
  EXPECT_EQ(r.Next(), 7719);
  // The C runtime's rand() after srand(1) starts 41, 18467, 6334.
  Tollary::MSRandom one(1);
  EXPECT_EQ(one.Next(), 41);
  EXPECT_EQ(one.Next(0), 18467);  // max 0: the raw value
  EXPECT_EQ(one.Next(100), 6334 % 100);
  Tollary::MSRandom ranged(1);
  EXPECT_EQ(ranged.Next(10, 20), 10 + 41 % 10);
  // Equal bounds add the raw output to min, since a modulo by the zero width would be undefined.
  EXPECT_EQ(ranged.Next(7, 7), 7 + 18467);
  // A 64-bit state gives the same outputs as a 32-bit one with the same low bits.
  Tollary::MSRandom wide(int64_t{1} << 40 | 1);
  // Carries in a multiply-add only move upward, so bit 40 can't reach the bits the output is taken
  // from.
  EXPECT_EQ(wide.Next(), 41);
}

TEST(MSRandomTest, RejectsAnInvertedRangeWithAnAssertion) {
  engine::test::TestApp t;
  Tollary::MSRandom r(0);
  int v = r.Next(10, 5);
  EXPECT_TRUE(Asserted(t, "Tollary.MSRandom - Min can not be larget than the Max."));
  // The draw still goes ahead after the assertion: a C++ remainder takes the sign of the dividend,
  // so 38 % -5 is 3 and v is 13.
  EXPECT_EQ(v, 10 + 38 % -5);
}

class TLToolRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { TLTool::ResetForTesting(); }
  void TearDown() override { TLTool::ResetForTesting(); }
  engine::test::TestApp t;
};

TEST_F(TLToolRandomTest, SeededRandTable) {
  struct Case {
    int seed, min, max, want, seedAfter;
  };
  const Case cases[] = {
      {1, 0, 10, 1, 2745024},  // 41 modulo 10
      {1, 5, 5, 5, 1},         // equal bounds: no step
      {0, 100, 200, 138, 2531011},
      {1, -10, 10, -10 + 41 % 20, 2745024},
  };
  for (const auto& c : cases) {
    TLTool::SetSeed(c.seed);
    EXPECT_TRUE(TLTool::UseSeed());
    EXPECT_EQ(TLTool::Rand(c.min, c.max), c.want) << c.seed << " [" << c.min << "," << c.max << ")";
    // The stored seed shows whether a step was taken: 1 becomes 1 * 214013 + 2531011 = 2745024,
    // but stays 1 when the bounds are equal.
    EXPECT_EQ(TLTool::Seed(), c.seedAfter);
  }
  int32_t s = 0;
  EXPECT_EQ(TLTool::MS_Rand(s), 38);
  EXPECT_EQ(TLTool::MS_Rand(s), 7719);
  EXPECT_EQ(s, static_cast<int32_t>(2531011u * 214013u + 2531011u));
}

TEST_F(TLToolRandomTest, UnseededRandUsesTheEngine) {
  EXPECT_FALSE(TLTool::UseSeed());
  EXPECT_EQ(TLTool::Rand(5, 5), 5);
  for (int i = 0; i < 200; ++i) {
    int v = TLTool::Rand(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
  }
  EXPECT_EQ(TLTool::Seed(), 0);
}

TEST_F(TLToolRandomTest, ForEachRandomIndexVisitsEachOnceAndStopsOnFalse) {
  // A multiset keeps duplicates, so an index visited twice would fail the comparison; both ends, 3
  // and 9, are included.
  std::multiset<int> seen;
  TLTool::ExecuteForEachRandomIndex(3, 9, [&](int i) {
    seen.insert(i);
    return true;
  });
  EXPECT_EQ(seen, (std::multiset<int>{3, 4, 5, 6, 7, 8, 9}));
  int calls = 0;
  TLTool::ExecuteForEachRandomIndex(0, 9, [&](int) { return ++calls < 3; });
  EXPECT_EQ(calls, 3);
  calls = 0;
  TLTool::ExecuteForEachRandomIndex(5, 2, [&](int) { return ++calls > 0; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Asserted(t, "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index."));
}

TEST_F(TLToolRandomTest, UniqueIndexIsStable) {
  EXPECT_EQ(TLTool::GetUniqueIndex(-1), 0);
  int whole = TLTool::GetUniqueIndex(0);
  EXPECT_GE(whole, 0);
  // An argument of 0 gives the whole number and a positive one its remainder, so 7 yields 0 to 6.
  EXPECT_EQ(TLTool::GetUniqueIndex(7), whole % 7);
  EXPECT_EQ(TLTool::GetUniqueIndex(7), TLTool::GetUniqueIndex(7));
}

}  // namespace
