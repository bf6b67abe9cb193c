/*
 * Moves a capsule through the physics world and keeps the contact result for later queries. Move()
 * first brings the world up to date, lets it resolve the motion, then writes the outcome back to
 * the object.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsService.h"

#include <algorithm>
#include <glm/common.hpp>

namespace gw {

GW_REGISTER_COMPONENT(CharacterController)

void CharacterController::describe(TypeBuilder<CharacterController>& t)
{
    t.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("skinWidth", &CharacterController::skinWidth)
        .method("Move", &CharacterController::Move);
}

bool CharacterController::buildShape(ShapeDesc& shape, std::string& why) const
{
    const glm::vec3 s = glm::abs(transform().lossyScale());
    shape.type = ShapeType::Capsule;
    shape.radius = radius.value * std::max(s.x, s.z);
    shape.height = height.value * s.y;
    return shape.validate(why);
}

int CharacterController::Move(glm::vec3 motion)
{
    PhysicsService& physics = Engine::current().service<PhysicsService>();
    // Without an active body there is nothing to sweep, so the motion is applied unchecked.
    if (bodyId() == kNoBody || !isActiveAndEnabled()) {
        transform().setPosition(transform().position() + motion);
        return CollisionNone;
    }
    // Transforms changed since the last sync must reach the world first, or the sweep would run
    // against old positions.
    physics.syncTransforms();
    CharacterParams params;
    params.stepOffset = stepOffset;
    params.slopeLimitDegrees = slopeLimit;
    params.skinWidth = skinWidth;
    // The world returns the capsule's centre, not the object's origin. With an offset of 1 up, a
    // centre at y 1.2 puts the object at 0.2.
    const glm::vec3 offset = worldCenter() - transform().position();
    CharacterMoveResult r = physics.world().moveCharacter(bodyId(), motion, params);
    transform().setPosition(r.position - offset);
    physics.noteMoved(*this);
    grounded_ = r.grounded;
    flags_ = static_cast<int>(r.flags);
    return flags_;
}

} // namespace gw
