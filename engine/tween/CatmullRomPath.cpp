/*
 * Evaluates a spline through given points and maps a fraction of its length to a place on it.
 * Build samples each segment into a table of running distances; Locate searches that table for a
 * segment and parameter, which PointAt and TangentAt then evaluate. Build must run again whenever
 * the points change, since the table is derived from them.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Engine {

void CatmullRomPath::Reserve(std::size_t pointCount) {
    _points.reserve(pointCount);
    // One entry for the start plus the samples of each segment: 4 points give 3 * 16 + 1 = 49.
    // Zero is handled apart because pointCount - 1 would wrap around.
    _lengths.reserve(pointCount == 0 ? 0 : (pointCount - 1) * SamplesPerSegment + 1);
}

void CatmullRomPath::Build(std::span<const Vector3> points) {
    _points.assign(points.begin(), points.end());
    _lengths.clear();
    if (_points.empty()) {
        return;
    }
    _lengths.push_back(0.0f);
    float total = 0.0f;
    for (std::size_t segment = 0; segment < SegmentCount(); ++segment) {
        Vector3 previous = _points[segment];
        for (std::size_t i = 1; i <= SamplesPerSegment; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(SamplesPerSegment);
            // The last sample takes the stored point itself, so rounding in the polynomial does
            // not carry into the next segment's first distance.
            const Vector3 point = i == SamplesPerSegment ? _points[segment + 1] : PointOnSegment(segment, t);
            total += Vector3::Distance(previous, point);
            _lengths.push_back(total);
            previous = point;
        }
    }
}

void CatmullRomPath::Controls(std::size_t segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
    const std::size_t last = _points.size() - 1;
    p1 = _points[segment];
    p2 = _points[segment + 1];
    // For two points at x = 0 and 10 the mirrored controls are -10 and 20; the square and cubic
    // terms then cancel, leaving x = 10t.
    p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
    p3 = segment + 1 < last ? _points[segment + 2] : p2 * 2.0f - p1;
}

Vector3 CatmullRomPath::PointOnSegment(std::size_t segment, float t) const {
    if (_points.size() < 2) {
        return _points.empty() ? Vector3::Zero() : _points.front();
    }
    Vector3 p0, p1, p2, p3;
    Controls(segment, p0, p1, p2, p3);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 CatmullRomPath::TangentOnSegment(std::size_t segment, float t) const {
    if (_points.size() < 2) {
        return Vector3::Zero();
    }
    Vector3 p0, p1, p2, p3;
    Controls(segment, p0, p1, p2, p3);
    // The derivative of PointOnSegment by t, so its length grows with the spacing of the points.
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}

// Needs at least one segment, as the search starts at sample 1 and reads the sample before the one
// found. On a straight path of length 10, fraction 0.45 gives distance 4.5: sample 8 (5.0) is
// found, the span starts at 4.375, within is 0.2, and T is (7 + 0.2) / 16 = 0.45.
CatmullRomPath::Location CatmullRomPath::Locate(float fraction) const {
    const float total = Length();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * total;
    // The first sample at or beyond the distance; the sample before it starts the span.
    const auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
    const auto sample = static_cast<std::size_t>(std::min(it, _lengths.end() - 1) - _lengths.begin());
    const float spanStart = _lengths[sample - 1];
    const float span = _lengths[sample] - spanStart;
    // Coinciding points make spans of length zero, which must not be divided by.
    const float within = span > 0.0f ? std::clamp((distance - spanStart) / span, 0.0f, 1.0f) : 0.0f;
    // Sample 0 is the shared start, hence the minus one: sample 16 still ends segment 0, and
    // sample 17 is the first of segment 1.
    const std::size_t segment = (sample - 1) / SamplesPerSegment;
    const auto step = static_cast<float>((sample - 1) % SamplesPerSegment);
    return {segment, (step + within) / static_cast<float>(SamplesPerSegment)};
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
    if (_points.size() < 2) {
        return _points.empty() ? Vector3::Zero() : _points.front();
    }
    if (fraction <= 0.0f) {
        return _points.front();
    }
    // Returned directly so that a finished move lands on the last point without rounding error.
    if (fraction >= 1.0f) {
        return _points.back();
    }
    if (Length() <= 0.0f) {
        return _points.front();
    }
    const Location at = Locate(fraction);
    return PointOnSegment(at.Segment, at.T);
}

Vector3 CatmullRomPath::TangentAt(float fraction) const {
    if (_points.size() < 2 || Length() <= 0.0f) {
        return Vector3::Zero();
    }
    const Location at = Locate(fraction);
    return TangentOnSegment(at.Segment, at.T);
}

} // namespace Engine
