/*
 * Exposes the box size to the type system and turns it into a world-scale shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeBuilder.h"

#include <glm/common.hpp>

namespace gw {

GW_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) { t.field("size", &BoxCollider::size); }

bool BoxCollider::buildShape(ShapeDesc& shape, std::string& why) const
{
    shape.type = ShapeType::Box;
    // Mirrored objects need abs: size 2 at scale -3 gives half extent 3.
    shape.halfExtents = size.value * glm::abs(transform().lossyScale()) * 0.5f;
    return shape.validate(why);
}

} // namespace gw
