/*
 * Passes velocity and force calls to the physics world, finding the body through a collider on the
 * same object at each call. Enabling or disabling the component refreshes that object's colliders.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"

namespace gw {

GW_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::describe(TypeBuilder<Rigidbody>& t)
{
    t.field("mass", &Rigidbody::mass).field("useGravity", &Rigidbody::useGravity).field("isKinematic", &Rigidbody::isKinematic);
}

namespace {

BodyId bodyOf(const Rigidbody& rb)
{
    // Velocity and forces reach just the one collider GetComponent returns, even if the object has
    // several.
    Ref<Collider> c = rb.GetComponent<Collider>();
    return c ? c->bodyId() : kNoBody;
}

} // namespace

glm::vec3 Rigidbody::velocity() const
{
    auto* physics = Engine::current().findService<PhysicsService>();
    return physics ? physics->world().velocity(bodyOf(*this)) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(glm::vec3 v)
{
    if (auto* physics = Engine::current().findService<PhysicsService>())
        physics->world().setVelocity(bodyOf(*this), v);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode)
{
    auto* physics = Engine::current().findService<PhysicsService>();
    if (!physics)
        return;
    const BodyId body = bodyOf(*this);
    switch (mode) {
    // Force times step length gives the impulse: 50 over a 0.02 s step adds 1, so a lasting push
    // needs a call per fixed step.
    case ForceMode::Force: physics->world().addImpulse(body, force * Time::fixedDeltaTime()); break;
    case ForceMode::Impulse: physics->world().addImpulse(body, force); break;
    // Adds straight to the current velocity, so mass plays no part here.
    case ForceMode::VelocityChange: physics->world().setVelocity(body, physics->world().velocity(body) + force); break;
    }
}

void Rigidbody::refreshColliders()
{
    for (const auto& c : gameObject()->components()) {
        // Colliders that have no body yet are skipped.
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->bodyId() != kNoBody)
            col->refresh();
    }
}

void Rigidbody::OnEnable() { refreshColliders(); }
void Rigidbody::OnDisable() { refreshColliders(); }

} // namespace gw
