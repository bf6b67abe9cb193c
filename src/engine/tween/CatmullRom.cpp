/*
 * Evaluates a curve through control points by picking the segment that holds t and blending the
 * four points around it. The length is measured by sampling that same curve and adding up straight
 * distances.
 */
#include "engine/tween/CatmullRom.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

// Gives p1 at u = 0 and p2 at u = 1. The slope at p1 is half of p2 - p0, which the segment before
// shares at its end, so the joins are smooth.
glm::vec3 catmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

// Control point i of the path, with phantom points before the first and after the last.
glm::vec3 controlPoint(std::span<const glm::vec3> pts, long i) {
    // Needs at least two points. An open path 0, 10 gets -10 before it and 20 after it; the loop
    // A, B, C, A gets C before its start and B after its end.
    const long n = static_cast<long>(pts.size());
    const bool closed = n > 2 && pts.front() == pts.back();
    if (i < 0) return closed ? pts[static_cast<std::size_t>(n - 2)] : pts[0] + (pts[0] - pts[1]);
    if (i >= n) return closed ? pts[1] : pts[static_cast<std::size_t>(n - 1)] + (pts[static_cast<std::size_t>(n - 1)] - pts[static_cast<std::size_t>(n - 2)]);
    return pts[static_cast<std::size_t>(i)];
}

} // namespace

glm::vec3 pointOnPath(std::span<const glm::vec3> points, float t) {
    if (points.empty()) return glm::vec3(0.0f);
    if (points.size() == 1) return points[0];
    // Also sends NaN to the first point.
    if (!(t > 0.0f)) return points.front();
    if (t >= 1.0f) return points.back();

    const long segments = static_cast<long>(points.size()) - 1;
    const float scaled = t * static_cast<float>(segments);
    // With 5 points, t = 0.3 scales to 1.2: segment 1, u = 0.2. The min guards against a t just
    // below 1 that rounds up to the segment count.
    const long seg = std::min(static_cast<long>(std::floor(scaled)), segments - 1);
    const float u = scaled - static_cast<float>(seg);
    if (u == 0.0f) return points[static_cast<std::size_t>(seg)];
    return catmullRom(controlPoint(points, seg - 1), controlPoint(points, seg), controlPoint(points, seg + 1),
                      controlPoint(points, seg + 2), u);
}

float pathLength(std::span<const glm::vec3> points, int samplesPerSegment) {
    if (points.size() < 2) return 0.0f;
    const int samples = std::max(1, samplesPerSegment) * static_cast<int>(points.size() - 1);
    float length = 0.0f;
    glm::vec3 previous = points.front();
    for (int i = 1; i <= samples; ++i) {
        const glm::vec3 p = pointOnPath(points, static_cast<float>(i) / static_cast<float>(samples));
        length += glm::distance(previous, p);
        previous = p;
    }
    return length;
}

} // namespace gw
