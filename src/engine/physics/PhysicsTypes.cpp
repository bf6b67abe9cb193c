/*
 * Checks a collision shape before a body is made from it, testing only the fields its type uses
 * and describing the first problem found in `why`.
 */
#include "engine/physics/PhysicsTypes.h"

#include <cmath>
#include <fmt/format.h>

namespace gw {

namespace {

// Zero is accepted; NaN, infinity and negative values are not. NaN needs the isfinite test, since
// `v < 0` is false for it.
bool badSize(float v) { return !std::isfinite(v) || v < 0.0f; }

} // namespace

bool ShapeDesc::validate(std::string& why) const
{
    switch (type) {
    case ShapeType::Box:
        if (badSize(halfExtents.x) || badSize(halfExtents.y) || badSize(halfExtents.z)) {
            // Doubled because the shape stores half sizes: half extents of -0.5 are reported as
            // -1.
            why = fmt::format("box size ({}, {}, {}) is not a size", halfExtents.x * 2, halfExtents.y * 2,
                              halfExtents.z * 2);
            return false;
        }
        return true;
    case ShapeType::Sphere:
        if (badSize(radius)) {
            why = fmt::format("sphere radius {} is not a size", radius);
            return false;
        }
        return true;
    case ShapeType::Capsule:
        if (badSize(radius) || badSize(height)) {
            why = fmt::format("capsule radius {} / height {} is not a size", radius, height);
            return false;
        }
        return true;
    case ShapeType::Mesh:
        // Zero is a multiple of 3, so an empty list needs its own test.
        if (indices.size() % 3 != 0 || indices.empty()) {
            why = fmt::format("mesh has {} indices, expected a non-zero multiple of 3", indices.size());
            return false;
        }
        for (const glm::vec3& v : vertices) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                why = "mesh has a vertex that is not a number";
                return false;
            }
        }
        // Indices are unsigned, so one upper bound is enough; with 4 vertices, index 4 is the
        // first one refused.
        for (std::uint32_t i : indices) {
            if (i >= vertices.size()) {
                why = fmt::format("mesh index {} is out of range ({} vertices)", i, vertices.size());
                return false;
            }
        }
        return true;
    }
    // Reached only when `type` holds a value outside the enumeration.
    why = "unknown shape";
    return false;
}

} // namespace gw
