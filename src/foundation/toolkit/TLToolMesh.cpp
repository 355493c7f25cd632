// The tool kit's ribbon meshes: outlines along polylines, around rectangles and around
// groups of grid cells and the holes they enclose.
#include <algorithm>
#include <cmath>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/toolkit/TLTool.h"

namespace TLCommon {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTiny = 0.00001f;

// A vector too short to have a direction becomes zero rather than dividing by almost nothing;
// repeated points therefore give a zero normal.
Vec3 Unit(Vec3 v) {
  float l = v.Length();
  return l <= kTiny ? Vec3{} : v / l;
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The segment direction turned by +90 degrees in the drawing plane.
Vec3 SegmentNormal(Vec3 a, Vec3 b) { return Unit(Vec3{-(b.y - a.y), b.x - a.x, 0}); }

// Point i owns vertices 2i and 2i + 1, which must already exist. The even one lies against `dir`
// and the odd one along it, or on the line itself for Inner and Outer.
void PlacePair(Mesh& m, int i, Vec3 p, Vec3 dir, float width, LineOffset off) {
  switch (off) {
    case LineOffset::Centered:
      m.vertices[2 * i] = p - dir * (width / 2);
      m.vertices[2 * i + 1] = p + dir * (width / 2);
      break;
    case LineOffset::Inner:
      m.vertices[2 * i] = p - dir * width;
      m.vertices[2 * i + 1] = p;
      break;
    case LineOffset::Outer:
      m.vertices[2 * i] = p;
      m.vertices[2 * i + 1] = p + dir * width;
      break;
  }
}

std::vector<Vec3> ToCorners(const std::vector<foundation::Point>& contour, float sx, float sy) {
  std::vector<Vec3> out;
  out.reserve(contour.size());
  // A window point is the corner shared by four cells, half a cell past the centre of cell p. With
  // size 2, points -1 and 0 map to -1 and 1, the two sides of cell 0, which is centred on the
  // origin.
  for (const auto& p : contour) out.push_back({sx * p.x + sx / 2, sy * p.y + sy / 2, 0});
  return out;
}

}  // namespace

// Expects a closed line whose last point repeats the first, so the neighbours of both ends are
// looked up past that duplicate. The radius is not limited here; above half a segment, the cuts of
// adjacent corners overlap.
std::vector<Vec3> TLTool::MakeRound(const std::vector<Vec3>& vec, float radius) {
  const size_t n = vec.size();
  if (n < 2) return vec;
  std::vector<Vec3> out;
  out.reserve(n * 3);
  for (size_t i = 0; i < n; ++i) {
    const Vec3 p = vec[i];
    const Vec3 prev = i == 0 ? vec[n - 2] : vec[i - 1];
    const Vec3 next = i == n - 1 ? vec[1] : vec[i + 1];
    const Vec3 d1 = Unit(prev - p);
    const Vec3 d2 = Unit(next - p);
    // Unit vectors with a dot product near 0 meet at about a right angle; straight runs give -1
    // and keep their point. A corner at the origin with arms up and right and radius 10 becomes
    // (0,10), (3,3), (10,0).
    if (std::fabs(Dot(d1, d2)) < 0.1f) {
      out.push_back(p + d1 * radius);
      out.push_back(p + (d1 + d2) * radius * 0.3f);
      out.push_back(p + d2 * radius);
    } else {
      out.push_back(p);
    }
  }
  return out;
}

Mesh TLTool::CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                            LineOffset Loffset) {
  const int n = static_cast<int>(pos.size());
  SvcPlatform::Diagnostics::Debugger::Assert(n > 1, "TLTool.CreateLineMesh pos lenth fail : " + std::to_string(n));
  Mesh m;
  if (n < 2) return m;

  for (int s = 0; s <= n - 2; ++s) {
    // Two triangles per segment, joining the vertex pair of point s to that of s + 1.
    m.triangles.insert(m.triangles.end(), {2 * s, 2 * s + 3, 2 * s + 2, 2 * s, 2 * s + 1, 2 * s + 3});
  }

  std::vector<float> along(n, 0);
  for (int i = 1; i < n; ++i) along[i] = along[i - 1] + Vec3::Distance(pos[i - 1], pos[i]);
  const float total = along[n - 1];
  // A whole number of texture repeats along the line.
  const float repeats = static_cast<float>(static_cast<int>(total + 0.5f)) * uvScale;

  m.vertices.resize(2 * n);
  m.uv.resize(2 * n);
  // On a closed line the segment before the first point is the last one, so the seam is angled
  // like an inner joint. An open line starts with zero, leaving the first segment's own normal.
  Vec3 prevNormal = closed ? SegmentNormal(pos[n - 2], pos[n - 1]) : Vec3{};
  Vec3 normal;
  for (int i = 0; i <= n - 2; ++i) {
    normal = SegmentNormal(pos[i], pos[i + 1]);
    // The normalised sum points midway between the two segment normals. If the line doubles back
    // they cancel, and both vertices fall on the point.
    PlacePair(m, i, pos[i], Unit(prevNormal + normal), lineWidth, Loffset);
    prevNormal = normal;
  }
  PlacePair(m, n - 1, pos[n - 1], normal, lineWidth, Loffset);

  const float v0 = flipY ? 1.0f : 0.0f, v1 = flipY ? 0.0f : 1.0f;
  for (int i = 0; i < n; ++i) {
    // Distance along the line sets u, so the texture is not stretched by uneven spacing. A length
    // of 7.6 rounds to 8, and with uvScale 0.5 u runs from 0 to 4. A line of zero length gets u =
    // 0 instead of a division by zero.
    float u = total > 0 ? repeats * along[i] / total : 0;
    m.uv[2 * i] = Vec2{u, v0};
    m.uv[2 * i + 1] = Vec2{u, v1};
  }
  m.RecalculateBounds();
  return m;
}

Mesh TLTool::CreateBoundMeshFromRect(const engine::Rect& rc, float lineWidth, float radius, float uvScale,
                                     LineOffset Loffset) {
  // Goes up the left side first, so with positive width and height the segment normals point out
  // of the rectangle.
  std::vector<Vec3> line = {{rc.x, rc.y, 0},
                            {rc.x, rc.y + rc.height, 0},
                            {rc.x + rc.width, rc.y + rc.height, 0},
                            {rc.x + rc.width, rc.y, 0},
                            {rc.x, rc.y, 0}};
  return CreateLineMesh(MakeRound(line, radius), lineWidth, uvScale, false, true, Loffset);
}

// Outlines the groups of cells first, then the blank areas they enclose, and gathers all ribbons
// in one mesh.
Mesh TLTool::CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSizeX, float blockSizeY, float /*border*/,
                                       float round, float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                                       LineOffset insideLineOffset) {
  Mesh result;
  std::vector<Point> cells;
  for (const Point& p : blks) {
    // Negative cells cannot be stored in the grid, whose origin is fixed at (0, 0).
    if (p.x < 0 || p.y < 0) {
      SvcPlatform::Diagnostics::Debugger::Error("TLTool.CreateBoundMeshFromBlocks cell " + p.ToString() + " is negative");
      continue;
    }
    cells.push_back(p);
  }
  if (cells.empty()) return result;
  int xmax = 0, ymax = 0;
  for (const Point& p : cells) {
    xmax = std::max(xmax, p.x + 1);
    ymax = std::max(ymax, p.y + 1);
  }

  ByteGrid labels;
  // Cells joined only at a corner count as one group here, while the blanks below are joined by
  // edges alone. The two rules must differ, or a diagonal chain of cells would not separate the
  // blanks on its two sides.
  const int groups = ConnectedComponentLabeling(CreateBitMapFromBlocks(cells, 1, 0, xmax, ymax), labels, xmax, ymax, true);
  for (int label = 1; label <= groups; ++label) {
    auto contour = CreateEdgePointsForLabel(labels, static_cast<uint8_t>(label));
    // Merged labels leave unused numbers below `groups`; they have no contour and are skipped.
    if (!contour) continue;
    result.Append(CreateLineMesh(MakeRound(ToCorners(*contour, blockSizeX, blockSizeY), round), lineWidth, lineUVScale,
                                 false, true, outsideLineOffset));
  }

  ByteGrid holeLabels;
  const int holes =
      ConnectedComponentLabeling(CreateBitMapFromBlocks(cells, 0, 1, xmax, ymax), holeLabels, xmax, ymax, false);
  std::set<int> enclosed;
  // Begins with every possible label and removes those on the grid's border, which are open to the
  // outside. Eight cells around (1, 1) leave label 1 there, off the border, so it stays as a hole.
  for (int l = 1; l <= holes; ++l) enclosed.insert(l);
  for (int x = 0; x < xmax; ++x) {
    enclosed.erase(holeLabels.Get(x, 0));
    enclosed.erase(holeLabels.Get(x, ymax - 1));
  }
  for (int y = 0; y < ymax; ++y) {
    enclosed.erase(holeLabels.Get(0, y));
    enclosed.erase(holeLabels.Get(xmax - 1, y));
  }
  for (int label : enclosed) {
    auto contour = CreateEdgePointsForLabel(holeLabels, static_cast<uint8_t>(label));
    if (!contour) continue;
    result.Append(CreateLineMesh(MakeRound(ToCorners(*contour, blockSizeX, blockSizeY), round), lineWidth, lineUVScale,
                                 true, true, insideLineOffset));
  }
  // Append does not update the bounds, so they are computed once all ribbons are in.
  result.RecalculateBounds();
  return result;
}

}  // namespace TLCommon
