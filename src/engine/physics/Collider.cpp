/*
 * Ties a collider's body to its component's life: the first enable attaches it, later ones switch
 * it on again, disabling switches it off and destroying detaches it. Derived classes supply
 * buildShape(), which navBox() also uses to get a volume for navigation baking.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavSource.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"

namespace gw {

GW_REGISTER_COMPONENT(Collider)

void Collider::describe(TypeBuilder<Collider>& t)
{
    t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center).method("refresh", &Collider::refresh);
}

glm::vec3 Collider::worldCenter() const { return transform().TransformPoint(center); }

NavBox Collider::navBox() const
{
    NavBox box;
    box.center = worldCenter();
    box.rotation = transform().rotation();
    ShapeDesc shape;
    std::string why;
    // An impossible shape still yields a placed box, with NavBox's default extents.
    if (!buildShape(shape, why))
        return box;
    switch (shape.type) {
    case ShapeType::Box: box.halfExtents = shape.halfExtents; break;
    case ShapeType::Sphere: box.halfExtents = glm::vec3(shape.radius); break;
    // Height includes the caps, so half of it may not fall below the radius: radius 0.5 and height
    // 0.6 give 0.5, not 0.3.
    case ShapeType::Capsule: box.halfExtents = glm::vec3(shape.radius, std::max(shape.height * 0.5f, shape.radius), shape.radius); break;
    case ShapeType::Mesh: box.halfExtents = glm::vec3(0.0f); break;
    }
    return box;
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::refresh()
{
    auto* physics = Engine::current().findService<PhysicsService>();
    if (physics && body_ != kNoBody)
        physics->detach(*this);
    // A disabled collider is only detached, not attached again.
    if (isActiveAndEnabled())
        Engine::current().service<PhysicsService>().attach(*this);
}

void Collider::OnEnable()
{
    PhysicsService& physics = Engine::current().service<PhysicsService>();
    if (body_ == kNoBody)
        physics.attach(*this);
    else
        physics.setEnabled(*this, true);
}

void Collider::OnDisable()
{
    // Unlike service(), the result may be null; then there is no body to switch off.
    if (auto* physics = Engine::current().findService<PhysicsService>())
        physics->setEnabled(*this, false);
}

void Collider::OnDestroy()
{
    if (auto* physics = Engine::current().findService<PhysicsService>())
        physics->detach(*this);
}

} // namespace gw
