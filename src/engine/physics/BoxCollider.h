#pragma once
// BoxCollider: a box of `size` (local units) centred on `center`.

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSize.h"

namespace gw {

class BoxCollider : public Collider {
    GW_COMPONENT(BoxCollider, Collider)
public:
    static void describe(TypeBuilder<BoxCollider>& t);
    ColliderSize3 size{glm::vec3(1.0f)};

    bool buildShape(ShapeDesc& shape, std::string& why) const override;
};

} // namespace gw
