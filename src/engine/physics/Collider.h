#pragma once
// Collider: the base of every collision shape on an object (box, sphere, capsule, level
// mesh, character capsule). Enabled and active, it is a body of the physics world on its
// object's layer; disabled, nothing hits it and no trigger sees it. A trigger collider
// blocks nothing and calls OnTriggerEnter on the components of both objects once per entry.
// Sizes are in the object's local units; the object's scale applies.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/vec3.hpp>

#include <string>

namespace gw {

class Rigidbody;
struct NavBox;

class Collider : public Component {
    GW_COMPONENT(Collider, Component)
public:
    static void describe(TypeBuilder<Collider>& t);

    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The shape in world units (the object's scale applied) for the body centred on
    // worldCenter(). False with `why` set when it cannot be made.
    virtual bool buildShape(ShapeDesc& shape, std::string& why) const = 0;
    // The solid volume as an oriented box, for navigation baking.
    virtual NavBox navBox() const;
    glm::vec3 worldCenter() const;

    BodyId bodyId() const { return body_; }
    Ref<Rigidbody> attachedRigidbody() const;
    // Re-creates the body after its shape fields changed at run time.
    void refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsService;
    BodyId body_ = kNoBody;
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace gw
