#pragma once
// PhysicsService: the engine's physics world and its colliders. Each fixed step (scaled
// time) it moves the bodies of colliders whose objects moved, steps the simulation, puts
// simulated objects where their bodies went, and calls OnTriggerEnter for new trigger
// entries: on every component of the trigger's object (with the entering collider) and of
// the entering collider's object (with the trigger); OnTriggerExit likewise when an enabled
// collider leaves. Queries between fixed steps first
// bring moved colliders up to date, once per frame.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <unordered_map>

namespace gw {

class Collider;
class Engine;

class PhysicsService final : public EngineService {
public:
    explicit PhysicsService(Engine& engine);
    ~PhysicsService() override;

    PhysicsWorld& world() { return world_; }
    // The collider of a body, empty when it is gone.
    Collider* colliderOf(BodyId body) const;

    // Called by colliders.
    void attach(Collider& collider);
    void setEnabled(Collider& collider, bool enabled);
    void detach(Collider& collider);
    // A collider moved its own body (a character move): remember where it is now.
    void noteMoved(Collider& collider);

    // Brings moved colliders up to date (done before queries once per frame).
    void syncTransforms();
    void syncBeforeQuery();

    void fixedStep(double seconds) override;

private:
    void bodyPose(const Collider& c, glm::vec3& position, glm::quat& rotation) const;
    void writeBackDynamics();
    void dispatchTriggers();
    void dispatch(std::vector<TriggerEvent> events, bool enter);

    Engine& engine_;
    PhysicsWorld world_;
    std::unordered_map<BodyId, Ref<Collider>> colliders_;
    int64_t syncedFrame_ = -1;
};

} // namespace gw
