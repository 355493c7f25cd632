#pragma once
// The integer grid coordinate of a board cell: column x, row y.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace foundation {

struct Point {
  // N is toward smaller y, E toward larger x.
  enum class CardinalDirection { None = -1, N = 0, NE = 1, E = 2, SE = 3, S = 4, SW = 5, W = 6, NW = 7 };

  int32_t x = 0;
  int32_t y = 0;

  static const Point Empty;

  constexpr Point() = default;
  constexpr Point(int32_t X, int32_t Y) : x(X), y(Y) {}
  // Each coordinate clamped to [Min, Max] (above Max gives Max, else below Min gives Min).
  Point(int32_t X, int32_t Y, int32_t Min, int32_t Max);

  int32_t X() const { return x; }
  int32_t Y() const { return y; }
  void SetX(int32_t v) { x = v; }
  void SetY(int32_t v) { y = v; }

  void Set(const Point& p2) { *this = p2; }
  void Set(int32_t X, int32_t Y) { x = X; y = Y; }
  void SetFromOffset(const Point& p1, const Point& p2);
  void SetFromOffset(const Point& p1, const Point& p2, int32_t Min, int32_t Max);

  constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Point& o) const { return !(*this == o); }
  Point operator-(const Point& o) const;

  // True only for a Point with equal coordinates; asserts that something was given.
  bool Equals(const std::any& obj) const;
  int32_t GetHashCode() const { return x ^ y; }
  std::string ToString() const;  // "[x,y]"

  float DistanceTo(const Point& p2) const;
  // Edge neighbours only: not diagonals, not the point itself.
  bool Adjacent(const Point& p2) const { return DistanceTo(p2) == 1.0f; }
  // The direction of this point as seen from `p2`; None for the same point.
  CardinalDirection DirectionTo(const Point& p2) const;
  static Point Step(CardinalDirection d);
};

inline std::ostream& operator<<(std::ostream& os, const Point& p) { return os << p.ToString(); }

}  // namespace foundation

template <>
struct std::hash<foundation::Point> {
  size_t operator()(const foundation::Point& p) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(p.GetHashCode()));
  }
};
