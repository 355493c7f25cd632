#pragma once
// A path through waypoints, walked at constant speed: the fraction of the way maps to a
// fraction of the length. Catmull-Rom curves pass through every waypoint; their length
// is measured on `resolution` straight pieces per segment.
#include <vector>

#include "engine/core/Math.h"

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  TweenPath() = default;
  // Fewer than one waypoint makes an empty path (PointAt gives the zero vector).
  void Build(std::vector<Vec3> waypoints, PathType type, int resolution);

  // The point `fraction` (clamped to 0..1) of the way along, by length.
  Vec3 PointAt(double fraction) const;
  double length() const { return length_; }
  const std::vector<Vec3>& waypoints() const { return waypoints_; }

 private:
  Vec3 SegmentPoint(size_t segment, double u) const;

  std::vector<Vec3> waypoints_;
  PathType type_ = PathType::Linear;
  int resolution_ = 1;
  // Length from the start to each sample: sample k is piece k % resolution of segment
  // k / resolution; the last entry is the whole length.
  std::vector<double> cumulative_;
  double length_ = 0;
};

}  // namespace engine::tween
