/*
 * Builds six inward-facing planes from a camera and tests boxes and points against them. A box is
 * rejected as soon as it lies wholly behind one plane.
 */
#include "engine/physics/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

glm::vec4 plane(const glm::vec3& normal, const glm::vec3& through)
{
    glm::vec3 n = glm::normalize(normal);
    // Makes dot(n, p) + w the signed distance, positive inside: normal (0, 0, 1) through z 0.5
    // gives w = -0.5.
    return {n, -glm::dot(n, through)};
}

} // namespace

Frustum Frustum::fromCamera(const glm::vec3& position, const glm::quat& rotation, float fovYDegrees,
                            float aspect, float nearPlane, float farPlane)
{
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::cross(up, forward);
    // The clamps keep both tangents finite and above zero, so the side planes stay distinct.
    const float halfV = glm::radians(std::clamp(fovYDegrees, 0.01f, 179.0f)) * 0.5f;
    const float tanV = std::tan(halfV);
    const float tanH = tanV * std::max(aspect, 1e-4f);

    Frustum f;
    f.planes_[0] = plane(forward, position + forward * nearPlane);
    f.planes_[1] = plane(-forward, position + forward * farPlane);
    // Side planes pass through the eye; their inward normals lean toward the view axis.
    f.planes_[2] = plane(glm::cross(up, forward + right * tanH) * -1.0f, position);  // right
    // For an unrotated camera with tanH 1 the normal points along (1, 0, 1), keeping points with x
    // >= -z.
    f.planes_[3] = plane(glm::cross(up, forward - right * tanH), position);         // left
    f.planes_[4] = plane(glm::cross(right, forward + up * tanV), position);         // top
    f.planes_[5] = plane(glm::cross(right, forward - up * tanV) * -1.0f, position); // bottom
    return f;
}

// Conservative: a box outside near a frustum corner may still pass, but none that overlaps is
// rejected.
bool Frustum::intersects(const glm::vec3& boxMin, const glm::vec3& boxMax) const
{
    for (const glm::vec4& p : planes_) {
        // The box corner farthest along the plane's inward normal.
        glm::vec3 v(p.x >= 0 ? boxMax.x : boxMin.x, p.y >= 0 ? boxMax.y : boxMin.y, p.z >= 0 ? boxMax.z : boxMin.z);
        if (p.x * v.x + p.y * v.y + p.z * v.z + p.w < 0)
            return false;
    }
    return true;
}

// A point is a box of zero size; points on a plane count as inside.
bool Frustum::contains(const glm::vec3& point) const { return intersects(point, point); }

} // namespace gw
