#pragma once
// Physics: the static face of the current engine's physics. Layer masks are 32 bits; a
// collider is seen when (mask & (1 << its object's layer)) != 0. Queries see colliders
// where they were at the last fixed step or at the first query of the frame, whichever
// is later. Trigger colliders are hit unless QueryTriggers::Ignore is given.

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <limits>
#include <vector>

namespace gw {

class ClassDB;
class Collider;

class Physics {
public:
    static constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
    static constexpr std::uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr std::uint32_t AllLayers = kAllLayers;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers, TriggerQuery triggers = TriggerQuery::Collide);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers, TriggerQuery triggers = TriggerQuery::Collide);
    // Every hit along the ray, in the order the physics library reports them (not sorted).
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers,
                                              TriggerQuery triggers = TriggerQuery::Collide);
    static std::vector<Ref<Collider>> OverlapSphere(glm::vec3 center, float radius,
                                                    std::uint32_t layerMask = AllLayers,
                                                    TriggerQuery triggers = TriggerQuery::Collide);
    // The two never collide, and a character capsule of one passes through the other.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(Collider& a, Collider& b);
    static void setGravity(glm::vec3 gravity);

    // Adds the collider, rigid body and character types to the engine's type list.
    static void registerTypes(ClassDB& classes);
};

} // namespace gw
