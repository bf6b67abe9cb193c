#pragma once
// RaycastHit: one hit of a ray cast: the collider, the point and surface normal (world),
// and the distance from the ray's origin in metres.

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace gw {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Transform* transform() const;  // the collider's object's transform; nullptr when gone
    Ref<Rigidbody> rigidbody() const;
};

} // namespace gw
