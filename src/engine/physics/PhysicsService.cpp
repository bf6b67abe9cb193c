/*
 * Keeps colliders and the bodies of the physics world in step with each other. Attaching builds a
 * body and records it under its id; after that, poses flow from objects to bodies before a step or
 * query, and from dynamic bodies back to objects after a step. The synced pose stored on each
 * collider is what tells a move made by game code from one the service wrote itself. Trigger
 * events go out last, when both sides agree.
 */
#include "engine/physics/PhysicsService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace gw {

PhysicsService::PhysicsService(Engine& engine) : engine_(engine) {}

PhysicsService::~PhysicsService() = default;

Collider* PhysicsService::colliderOf(BodyId body) const
{
    auto it = colliders_.find(body);
    return it == colliders_.end() ? nullptr : it->second.get();
}

// A mesh body sits at the object's origin because its vertices are relative to it, while other
// shapes are centred on their body and use the world centre. Characters get the identity rotation,
// so their capsule stays upright however the object turns.
void PhysicsService::bodyPose(const Collider& c, glm::vec3& position, glm::quat& rotation) const
{
    const bool mesh = dynamic_cast<const MeshCollider*>(&c) != nullptr;
    const bool character = dynamic_cast<const CharacterController*>(&c) != nullptr;
    position = mesh ? c.transform().position() : c.worldCenter();
    rotation = character ? glm::quat(1, 0, 0, 0) : c.transform().rotation();
}

void PhysicsService::attach(Collider& c)
{
    if (c.body_ != kNoBody)
        return;
    BodyDesc d;
    std::string why;
    if (!c.buildShape(d.shape, why)) {
        Log::error("Collider {} on '{}' refused: {}", c.type().name, c.name(), why);
        return;
    }
    const bool character = dynamic_cast<CharacterController*>(&c) != nullptr;
    Ref<Rigidbody> rb = c.attachedRigidbody();
    // A character is kinematic whatever rigid body it has. A mesh stays static even with a rigid
    // body, because addBody refuses any other kind for it; a collider with no enabled rigid body
    // is static too.
    if (character) {
        d.kind = BodyKind::Kinematic;
    } else if (rb && rb->enabled() && d.shape.type != ShapeType::Mesh) {
        d.kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
        d.mass = rb->mass;
    }
    d.isTrigger = c.isTrigger && !character;
    d.layer = c.gameObject()->layer();
    bodyPose(c, d.position, d.rotation);
    BodyId body = world_.addBody(d, why);
    if (body == kNoBody) {
        Log::error("Collider {} on '{}' refused: {}", c.type().name, c.name(), why);
        return;
    }
    if (rb && d.kind == BodyKind::Dynamic)
        world_.setUseGravity(body, rb->useGravity);
    c.body_ = body;
    // Recording the pose used for the body keeps the next syncTransforms from seeing a move and
    // making a static body kinematic.
    c.syncedPosition_ = d.position;
    c.syncedRotation_ = d.rotation;
    colliders_[body] = Ref<Collider>(&c);
    if (!c.isActiveAndEnabled())
        world_.setEnabled(body, false);
}

void PhysicsService::setEnabled(Collider& c, bool enabled)
{
    if (c.body_ == kNoBody)
        return;
    // syncTransforms skips disabled bodies, so moves made meanwhile are caught up here when the
    // body comes back.
    world_.setEnabled(c.body_, enabled);
    if (enabled) {
        glm::vec3 p;
        glm::quat r;
        bodyPose(c, p, r);
        world_.setPose(c.body_, p, r);
        c.syncedPosition_ = p;
        c.syncedRotation_ = r;
    }
}

void PhysicsService::detach(Collider& c)
{
    if (c.body_ == kNoBody)
        return;
    // The id is the key for both removals, so it is cleared last; kNoBody then lets the collider
    // be attached again.
    world_.removeBody(c.body_);
    colliders_.erase(c.body_);
    c.body_ = kNoBody;
}

void PhysicsService::noteMoved(Collider& c)
{
    bodyPose(c, c.syncedPosition_, c.syncedRotation_);
}

void PhysicsService::syncTransforms()
{
    for (auto& [body, ref] : colliders_) {
        Collider* c = ref.get();
        if (!c || !world_.enabled(body))
            continue;
        glm::vec3 p;
        glm::quat r;
        bodyPose(*c, p, r);
        // The comparison is exact, so any change counts. markMoving makes a moved static body
        // kinematic, unless it is a mesh.
        if (p != c->syncedPosition_ || r != c->syncedRotation_) {
            world_.setPose(body, p, r);
            world_.markMoving(body);
            c->syncedPosition_ = p;
            c->syncedRotation_ = r;
        }
        const int layer = c->gameObject()->layer();
        if (layer != world_.layer(body))
            world_.setLayer(body, layer);
        const bool trigger = c->isTrigger && !dynamic_cast<CharacterController*>(c);
        if (trigger != world_.isTrigger(body))
            world_.setTrigger(body, trigger);
    }
}

void PhysicsService::syncBeforeQuery()
{
    const int64_t frame = engine_.clock().frameCount();
    if (frame == syncedFrame_)
        return;
    syncTransforms();
    syncedFrame_ = frame;
}

void PhysicsService::fixedStep(double seconds)
{
    // Game moves must enter the world before the step, and results must leave it before trigger
    // handlers run, so that handlers see objects where the simulation put them.
    syncTransforms();
    world_.step(static_cast<float>(seconds));
    writeBackDynamics();
    // Marks this frame as synced, so queries made by the trigger handlers and later in the frame
    // skip another sync.
    syncedFrame_ = engine_.clock().frameCount();
    dispatchTriggers();
}

void PhysicsService::writeBackDynamics()
{
    for (auto& [body, ref] : colliders_) {
        Collider* c = ref.get();
        if (!c || world_.kind(body) != BodyKind::Dynamic || !world_.enabled(body))
            continue;
        const glm::quat r = world_.rotation(body);
        const glm::vec3 p = world_.position(body);
        Transform& t = c->transform();
        t.setRotation(r);
        // Takes the collider's offset back out of the body's centre: with centre (0, 1, 0), scale
        // 2, no rotation and the body at height 5, the object goes to height 3.
        t.setPosition(p - r * (c->center * t.lossyScale()));
        // The pose is derived again from the transform rather than copied from p and r, since
        // rounding could make the exact comparison in syncTransforms report a move.
        bodyPose(*c, c->syncedPosition_, c->syncedRotation_);
    }
}

namespace {

void send(GameObject& target, Collider& other, bool enter)
{
    // The receivers are gathered before the first call because a handler may add or remove
    // components, which would disturb a loop over the live list.
    std::vector<Ref<Component>> receivers;
    for (const auto& comp : target.components())
        receivers.emplace_back(comp.get());
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& r : receivers) {
        Component* comp = r.get();
        Collider* o = otherRef.get();
        // Delivery to this object stops as soon as a receiver or the other collider is gone or the
        // object turns inactive.
        if (!comp || !o || !target.activeInHierarchy())
            return;
        if (enter)
            comp->OnTriggerEnter(*o);
        else
            comp->OnTriggerExit(*o);
    }
}

} // namespace

void PhysicsService::dispatchTriggers()
{
    dispatch(world_.triggerEvents(), true);
    dispatch(world_.triggerExits(), false);
}

// Takes its events by value, so the loop keeps its own list whatever handlers do to the world's.
void PhysicsService::dispatch(std::vector<TriggerEvent> events, bool enter)
{
    for (const TriggerEvent& e : events) {
        Collider* trigger = colliderOf(e.trigger);
        Collider* other = colliderOf(e.other);
        if (!trigger || !other)
            continue;
        Ref<Collider> otherRef(other);
        Ref<GameObject> otherObject(other->gameObject());
        send(*trigger->gameObject(), *other, enter);
        // Looked up again because a handler in the first send may have detached the trigger, which
        // would leave the old pointer stale.
        trigger = colliderOf(e.trigger);
        if (trigger && otherRef && otherObject)
            send(*otherObject, *trigger, enter);
    }
}

} // namespace gw
