/*
 * Forwards static physics calls to the current engine's PhysicsService and its world. Queries go
 * through service(), which first brings moved colliders up to date, then run in the world on body
 * ids, and finally have those ids turned back into colliders. Settings such as gravity and ignored
 * pairs reach the world without that sync, since they do not depend on poses.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsService.h"

namespace gw {

namespace {

// Queries must get the service here: syncBeforeQuery does its work at most once per frame, so
// calling it for each query costs little.
PhysicsService& service()
{
    PhysicsService& s = Engine::current().service<PhysicsService>();
    s.syncBeforeQuery();
    return s;
}

// Leaves `out` untouched and returns false when the body no longer has a collider, which the
// callers treat as no hit.
bool toHit(const PhysicsService& s, const RayHit& h, RaycastHit& out)
{
    Collider* c = s.colliderOf(h.body);
    if (!c)
        return false;
    out.collider = Ref<Collider>(c);
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    return true;
}

} // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                      TriggerQuery triggers)
{
    // The hit is still worked out in full and then dropped, so both overloads give the same
    // answer.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, TriggerQuery triggers)
{
    PhysicsService& s = service();
    RayHit h;
    if (!s.world().raycast(origin, direction, maxDistance, layerMask, h, triggers))
        return false;
    return toHit(s, h, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, TriggerQuery triggers)
{
    PhysicsService& s = service();
    std::vector<RayHit> hits;
    s.world().raycastAll(origin, direction, maxDistance, layerMask, hits, triggers);
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const RayHit& h : hits) {
        RaycastHit r;
        // Hits without a collider are left out, so the result can be shorter than the world's
        // list; the order is kept.
        if (toHit(s, h, r))
            out.push_back(r);
    }
    return out;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                                  TriggerQuery triggers)
{
    PhysicsService& s = service();
    std::vector<BodyId> bodies;
    s.world().overlapSphere(center, radius, layerMask, bodies, triggers);
    std::vector<Ref<Collider>> out;
    // The world lists each body once, so a collider is not repeated here however many contact
    // points it has.
    for (BodyId b : bodies)
        if (Collider* c = s.colliderOf(b))
            out.emplace_back(c);
    return out;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    // Works on body ids: the world does nothing when either id has no body, so a pair set before
    // both colliders are attached is not remembered.
    Engine::current().service<PhysicsService>().world().setIgnoreCollision(a.bodyId(), b.bodyId(), ignore);
}

bool Physics::GetIgnoreCollision(Collider& a, Collider& b)
{
    return Engine::current().service<PhysicsService>().world().ignoresCollision(a.bodyId(), b.bodyId());
}

void Physics::registerTypes(ClassDB& classes)
{
    classes.add<Collider>();
    classes.add<BoxCollider>();
    classes.add<SphereCollider>();
    classes.add<CapsuleCollider>();
    classes.add<MeshCollider>();
    classes.add<CharacterController>();
    classes.add<Rigidbody>();
}

// Bodies whose own gravity was switched off through setUseGravity keep ignoring the new value.
void Physics::setGravity(glm::vec3 gravity) { Engine::current().service<PhysicsService>().world().setGravity(gravity); }

} // namespace gw
