#pragma once
// PhysicsWorld: the collision and rigid-body world on Bullet, free of any scene object.
// Bodies carry a layer (0..31); queries take a 32-bit layer mask and see a body when
// (mask & (1u << layer)) != 0. Triggers report entries once per entry from step().
// Disabled bodies are out of the world: no query, contact or trigger sees them.
// All calls run on the main thread. Positions in metres, times in seconds (scaled time:
// step() is called from the engine's fixed steps).

#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <vector>

namespace gw {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds a body. Returns kNoBody and writes the reason into `why` when the shape is
    // invalid (NaN, negative size, bad mesh), the layer is out of 0..31, a mesh is not
    // static or a dynamic body has no positive mass.
    BodyId addBody(const BodyDesc& desc, std::string& why);
    void removeBody(BodyId id);
    bool contains(BodyId id) const;

    void setPose(BodyId id, const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 position(BodyId id) const;
    glm::quat rotation(BodyId id) const;

    void setEnabled(BodyId id, bool enabled);
    bool enabled(BodyId id) const;
    void setLayer(BodyId id, int layer);
    int layer(BodyId id) const;
    bool isTrigger(BodyId id) const;
    void setTrigger(BodyId id, bool trigger);
    // A static body that starts moving becomes kinematic (triggers then see it).
    void markMoving(BodyId id);
    BodyKind kind(BodyId id) const;
    void* user(BodyId id) const;

    // Two bodies that ignore each other never collide, and a character sweep of one
    // passes through the other. Symmetric; cleared when either body is removed.
    void setIgnoreCollision(BodyId a, BodyId b, bool ignore);
    bool ignoresCollision(BodyId a, BodyId b) const;

    // Rigid bodies (Dynamic only; other kinds ignore these).
    void setVelocity(BodyId id, const glm::vec3& velocity);
    glm::vec3 velocity(BodyId id) const;
    void addImpulse(BodyId id, const glm::vec3& impulse);
    void setUseGravity(BodyId id, bool useGravity);
    void setGravity(const glm::vec3& gravity);

    // First hit along `direction` (need not be unit) within `maxDistance` metres.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::uint32_t mask, RayHit& hit, TriggerQuery triggers = TriggerQuery::Collide) const;
    // Every hit, in the order Bullet reports them (not sorted by distance). Clears `hits`.
    std::size_t raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t mask, std::vector<RayHit>& hits,
                           TriggerQuery triggers = TriggerQuery::Collide) const;
    // Bodies whose shape overlaps the sphere. Clears `bodies`.
    std::size_t overlapSphere(const glm::vec3& center, float radius, std::uint32_t mask,
                              std::vector<BodyId>& bodies,
                              TriggerQuery triggers = TriggerQuery::Collide) const;

    // Moves a capsule body by `displacement`: sweeps, slides along what it hits, steps over
    // ledges up to params.stepOffset and settles on the ground. Long moves are split so
    // no single sweep is longer than the capsule's radius. The body's pose is updated.
    CharacterMoveResult moveCharacter(BodyId capsule, const glm::vec3& displacement,
                                      const CharacterParams& params);

    // One simulation step: moves dynamic bodies, then finds new trigger entries, which
    // triggerEvents() lists until the next step, and exits of bodies that are still enabled
    // (triggerExits()).
    void step(float seconds);
    const std::vector<TriggerEvent>& triggerEvents() const { return triggerEvents_; }
    const std::vector<TriggerEvent>& triggerExits() const { return triggerExits_; }

    std::size_t bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<TriggerEvent> triggerEvents_;
    std::vector<TriggerEvent> triggerExits_;

    void updateTriggers();
};

} // namespace gw
