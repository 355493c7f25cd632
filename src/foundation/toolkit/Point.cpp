/*
 * Implements the grid coordinate's differences, clamped setters, distance and eight-way
 * directions. Offsets, distances and directions go through one wrapping subtraction, and
 * DirectionTo and Step read the same table, so they agree on what each direction means.
 */
#include "src/foundation/toolkit/Point.h"

#include <algorithm>
#include <cmath>

#include "src/foundation/core/Debugger.h"

namespace foundation {
namespace {

int32_t ClampCoord(int32_t v, int32_t lo, int32_t hi) {
  if (v > hi) return hi;
  if (v < lo) return lo;
  return v;
}

// Differences and squares wrap like 32-bit integer arithmetic instead of overflowing.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

// Indexed by CardinalDirection, so the order must match its values 0 to 7.
constexpr Point kSteps[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}  // namespace

const Point Point::Empty{0, 0};

Point::Point(int32_t X, int32_t Y, int32_t Min, int32_t Max) : x(ClampCoord(X, Min, Max)), y(ClampCoord(Y, Min, Max)) {}

void Point::SetFromOffset(const Point& p1, const Point& p2) {
  x = Sub(p1.x, p2.x);
  y = Sub(p1.y, p2.y);
}

void Point::SetFromOffset(const Point& p1, const Point& p2, int32_t Min, int32_t Max) {
  x = ClampCoord(Sub(p1.x, p2.x), Min, Max);
  y = ClampCoord(Sub(p1.y, p2.y), Min, Max);
}

Point Point::operator-(const Point& o) const { return {Sub(x, o.x), Sub(y, o.y)}; }

bool Point::Equals(const std::any& obj) const {
  SvcPlatform::Diagnostics::Debugger::Assert(obj.has_value(), "");
  // The pointer form of any_cast yields null for another type instead of throwing, so that case
  // compares as false.
  const Point* p = std::any_cast<Point>(&obj);
  return p && *p == *this;
}

std::string Point::ToString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

float Point::DistanceTo(const Point& p2) const {
  uint32_t dx = static_cast<uint32_t>(Sub(x, p2.x));
  uint32_t dy = static_cast<uint32_t>(Sub(y, p2.y));
  int32_t sum = static_cast<int32_t>(dx * dx + dy * dy);
  return std::sqrt(static_cast<float>(sum));
}

Point::CardinalDirection Point::DirectionTo(const Point& p2) const {
  // Only the signs count: an offset of (5, -1) becomes (1, -1), which is NE, however far it lies
  // from a true diagonal.
  int32_t sx = std::clamp(Sub(x, p2.x), -1, 1);
  int32_t sy = std::clamp(Sub(y, p2.y), -1, 1);
  for (int d = 0; d < 8; ++d)
    if (kSteps[d].x == sx && kSteps[d].y == sy) return static_cast<CardinalDirection>(d);
  return CardinalDirection::None;
}

Point Point::Step(CardinalDirection d) {
  // None is -1 and falls outside the table, giving a step of (0, 0).
  int i = static_cast<int>(d);
  return i >= 0 && i < 8 ? kSteps[i] : Point{};
}

}  // namespace foundation
