#pragma once
// Points on a smooth path through control points (uniform Catmull-Rom).
//
// The path passes through every control point in order. Progress t in [0, 1] is spread
// evenly over the segments: with n points, t = i / (n - 1) lands exactly on point i, so
// t = 0 is the first point and t = 1 the last. Progress outside [0, 1] is clamped.
// The ends use mirrored phantom points, so the path leaves the first point heading for
// the second and arrives at the last from the one before. A closed loop (first point
// equal to the last) is continued through its start instead.
// Degenerate input: no points gives the origin, one point gives that point.

#include <glm/vec3.hpp>

#include <span>

namespace gw {

glm::vec3 pointOnPath(std::span<const glm::vec3> points, float t);

// Length of the path, summed over `samplesPerSegment` straight pieces per segment.
float pathLength(std::span<const glm::vec3> points, int samplesPerSegment = 16);

} // namespace gw
