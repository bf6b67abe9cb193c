#pragma once
// Plain data shared by the physics world and the collider components. Units are metres,
// seconds and kilograms; the world is y-up. Layers are 0..31 and a layer mask selects
// layer L when (mask & (1u << L)) != 0.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// Handle of a body in a PhysicsWorld. 0 is never a valid body.
using BodyId = std::uint32_t;
inline constexpr BodyId kNoBody = 0;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

enum class ShapeType { Box, Sphere, Capsule, Mesh };

// A collision shape centred on its body's origin, in world units (scale already applied).
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    glm::vec3 halfExtents{0.5f};  // Box
    float radius = 0.5f;          // Sphere, Capsule
    float height = 2.0f;          // Capsule: total height along the body's local y, caps included
    // Mesh: triangles in the body's local space (three indices per triangle). Static bodies only.
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;

    // Checks every size for NaN, infinity and negative values, and a mesh for bad indices.
    // Returns false and writes what is wrong into `why`.
    bool validate(std::string& why) const;
};

// Static: never moves (level geometry). Kinematic: moved by its object's transform.
// Dynamic: moved by the simulation (thrown objects); needs a mass > 0.
enum class BodyKind { Static, Kinematic, Dynamic };

struct BodyDesc {
    ShapeDesc shape;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;           // 0..31
    bool isTrigger = false;  // reports entries, blocks nothing
    BodyKind kind = BodyKind::Static;
    float mass = 1.0f;       // Dynamic only
    void* user = nullptr;    // handed back in hits and trigger events
};

// Whether a query reports trigger volumes (they are reported by default).
enum class TriggerQuery { Collide, Ignore };

struct RayHit {
    BodyId body = kNoBody;
    void* user = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  // from the ray's origin, metres
};

// One trigger entry, reported once when `other` starts overlapping `trigger`.
struct TriggerEvent {
    BodyId trigger = kNoBody;
    BodyId other = kNoBody;
};

struct CharacterParams {
    float stepOffset = 0.3f;        // ledges up to this height are stepped over, metres
    float slopeLimitDegrees = 45.0f;  // steeper ground does not count as ground
    float skinWidth = 0.01f;        // gap kept between the capsule and what it touches
    std::uint32_t collisionMask = kAllLayers;
};

enum CharacterCollision : std::uint32_t {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

struct CharacterMoveResult {
    glm::vec3 position{0.0f};
    std::uint32_t flags = CollidedNone;  // CharacterCollision bits
    bool grounded = false;
};

} // namespace gw
