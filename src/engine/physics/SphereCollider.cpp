/*
 * Turns a sphere collider's radius and world scale into a validated shape description.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <glm/common.hpp>

namespace gw {

GW_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) { t.field("radius", &SphereCollider::radius); }

bool SphereCollider::buildShape(ShapeDesc& shape, std::string& why) const
{
    // Without abs, scale (1, -3, 2) and radius 0.5 would give 1.0 instead of 1.5.
    const glm::vec3 s = glm::abs(transform().lossyScale());
    shape.type = ShapeType::Sphere;
    shape.radius = radius.value * std::max({s.x, s.y, s.z});
    return shape.validate(why);
}

} // namespace gw
