/*
 * Exposes radius and height to the type system and builds the capsule in world units.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <glm/common.hpp>

namespace gw {

GW_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t)
{
    t.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

bool CapsuleCollider::buildShape(ShapeDesc& shape, std::string& why) const
{
    const glm::vec3 s = glm::abs(transform().lossyScale());
    shape.type = ShapeType::Capsule;
    // A capsule has one radius, so the wider axis decides: 0.5 at scale (2, 1, 3) gives 1.5.
    shape.radius = radius.value * std::max(s.x, s.z);
    shape.height = height.value * s.y;
    return shape.validate(why);
}

} // namespace gw
