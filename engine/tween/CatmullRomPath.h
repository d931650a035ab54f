#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

// A smooth curve through a list of points: a uniform Catmull-Rom spline, one cubic segment
// between each two neighbouring points. Uniform rather than centripetal because the paths of
// the game are a few designer-placed points with no sharp hairpins, where the two look the
// same, and the uniform form is cheaper and exactly linear on evenly spaced straight points.
// The ends are continued by mirroring the second point across the first (and the last but one
// across the last), so a path of two points is the straight line between them, travelled at
// an even speed.
//
// Positions along the path are taken by distance travelled (PointAt), through a table of
// lengths sampled along each segment, so a body moved along it keeps an even speed however
// unevenly the points are spaced.
class CatmullRomPath {
public:
    // Samples per segment in the length table: enough for an even speed to within a few
    // tenths of a percent on the bends of a short path.
    static constexpr std::size_t SamplesPerSegment = 16;

    CatmullRomPath() = default;
    explicit CatmullRomPath(std::span<const Vector3> points) { Build(points); }

    // Makes room for a path of `pointCount` points, so that building one allocates nothing.
    void Reserve(std::size_t pointCount);
    // Lays the path through `points` (at least one; a single point is a path of length 0).
    void Build(std::span<const Vector3> points);

    std::size_t PointCount() const { return _points.size(); }
    Vector3 Point(std::size_t index) const { return _points[index]; }
    std::size_t SegmentCount() const { return _points.empty() ? 0 : _points.size() - 1; }
    // The length of the whole path, as measured by the table.
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

    // The point at parameter t in [0, 1] of a segment: Point(segment) at 0, Point(segment + 1) at 1.
    Vector3 PointOnSegment(std::size_t segment, float t) const;
    // The direction of travel (not normalised) at parameter t of a segment.
    Vector3 TangentOnSegment(std::size_t segment, float t) const;

    // The point reached after `fraction` (0 to 1) of the path's length: the first point at 0,
    // exactly the last at 1.
    Vector3 PointAt(float fraction) const;
    // The direction of travel there (not normalised; zero on a path of length 0).
    Vector3 TangentAt(float fraction) const;

private:
    struct Location {
        std::size_t Segment;
        float T;
    };
    Location Locate(float fraction) const;
    // The four control points of a segment, with the mirrored ones beyond the ends.
    void Controls(std::size_t segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const;

    std::vector<Vector3> _points;
    // The distance from the start to each sample: SamplesPerSegment per segment, plus the start.
    std::vector<float> _lengths;
};

} // namespace Engine
