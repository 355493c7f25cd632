/*
 * Maps a fraction of a path's length to a point on it. Build measures the path into a table of
 * running lengths, PointAt searches that table for the piece holding the wanted length, and
 * SegmentPoint turns a segment and its parameter back into a position for both. The table and
 * resolution_ have to come from the same Build, since PointAt divides a sample's index by
 * resolution_ to find its segment.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine::tween {

void TweenPath::Build(std::vector<Vec3> waypoints, PathType type, int resolution) {
  waypoints_ = std::move(waypoints);
  type_ = type;
  // Straight segments need no pieces: their length is exact.
  resolution_ = type == PathType::Linear ? 1 : std::clamp(resolution, 1, 1000);
  cumulative_.clear();
  length_ = 0;
  if (waypoints_.size() < 2) return;
  size_t segments = waypoints_.size() - 1;
  cumulative_.reserve(segments * resolution_ + 1);
  cumulative_.push_back(0);
  for (size_t s = 0; s < segments; ++s) {
    Vec3 prev = waypoints_[s];
    for (int k = 1; k <= resolution_; ++k) {
      // The last sample of a segment is the waypoint itself, so no rounding from the curve gets
      // into the joints.
      Vec3 p = k == resolution_ ? waypoints_[s + 1] : SegmentPoint(s, static_cast<double>(k) / resolution_);
      length_ += Vec3::Distance(prev, p);
      cumulative_.push_back(length_);
      prev = p;
    }
  }
}

Vec3 TweenPath::SegmentPoint(size_t s, double u) const {
  const Vec3& p1 = waypoints_[s];
  const Vec3& p2 = waypoints_[s + 1];
  if (type_ == PathType::Linear) return Vec3::Lerp(p1, p2, static_cast<float>(u));
  // The ends get mirrored ghost points, so the curve leaves and arrives along its ends.
  Vec3 p0 = s > 0 ? waypoints_[s - 1] : p1 + (p1 - p2);
  Vec3 p3 = s + 2 < waypoints_.size() ? waypoints_[s + 2] : p2 + (p2 - p1);
  float t = static_cast<float>(u), t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vec3 TweenPath::PointAt(double fraction) const {
  if (waypoints_.empty()) return {};
  if (waypoints_.size() == 1 || !(length_ > 0)) return waypoints_.front();
  fraction = std::clamp(fraction, 0.0, 1.0);
  if (fraction >= 1) return waypoints_.back();
  // With legs of 1 and 3 the table is 0, 1, 4. Fraction 0.5 gives d = 2, found in piece 1, a third
  // of the way in. The search skips entry 0, so d = 0 gives piece 0 instead of wrapping below
  // zero.
  double d = fraction * length_;
  // First sample at or past d; the piece before it holds d.
  auto it = std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), d);
  if (it == cumulative_.end()) return waypoints_.back();
  size_t k = static_cast<size_t>(it - cumulative_.begin()) - 1;  // piece index
  double a = cumulative_[k], b = cumulative_[k + 1];
  double within = b > a ? (d - a) / (b - a) : 0;
  size_t segment = k / resolution_;
  double u = (static_cast<double>(k % resolution_) + within) / resolution_;
  return SegmentPoint(segment, u);
}

}  // namespace engine::tween
