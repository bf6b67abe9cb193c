#pragma once
// Frustum: a camera's view volume as six planes, for "is this renderer on screen" tests.
// Built from the camera pose, the vertical field of view in degrees, the aspect ratio
// (width / height) and the near and far clipping distances in metres.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace gw {

class Frustum {
public:
    // The camera looks along rotation * (0, 0, 1) with rotation * (0, 1, 0) up, the same
    // convention as Transform::forward().
    static Frustum fromCamera(const glm::vec3& position, const glm::quat& rotation, float fovYDegrees,
                              float aspect, float nearPlane, float farPlane);

    // True when any part of the axis-aligned box [min, max] may be inside the view
    // (conservative: a box near a corner outside all planes' intersection can pass).
    bool intersects(const glm::vec3& boxMin, const glm::vec3& boxMax) const;
    bool contains(const glm::vec3& point) const;

private:
    // Planes (n, d) with n pointing inside: a point p is inside when dot(n, p) + d >= 0.
    std::array<glm::vec4, 6> planes_{};
};

} // namespace gw
