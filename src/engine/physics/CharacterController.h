#pragma once
// CharacterController: an upright capsule moved by Move(): it sweeps, slides along walls,
// steps over ledges up to stepOffset and stops on what it cannot climb; fast moves never
// pass through thin walls. Gravity is the caller's (add it to the motion). The capsule is a
// collider too: rays and triggers see it on the object's layer.

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSize.h"

namespace gw {

enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public Collider {
    GW_COMPONENT(CharacterController, Collider)
public:
    static void describe(TypeBuilder<CharacterController>& t);
    ColliderSize radius{0.5f};
    ColliderSize height{2.0f};
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    float skinWidth = 0.01f;

    // Moves by `motion` (world metres) this call; returns CollisionFlags bits.
    int Move(glm::vec3 motion);
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }

    bool buildShape(ShapeDesc& shape, std::string& why) const override;

private:
    bool grounded_ = false;
    int flags_ = CollisionNone;
};

} // namespace gw
