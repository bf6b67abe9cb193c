#pragma once
// CapsuleCollider: a capsule of `radius` and total `height` (caps included) along the
// object's local y axis, centred on `center`.

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSize.h"

namespace gw {

class CapsuleCollider : public Collider {
    GW_COMPONENT(CapsuleCollider, Collider)
public:
    static void describe(TypeBuilder<CapsuleCollider>& t);
    ColliderSize radius{0.5f};
    ColliderSize height{2.0f};

    bool buildShape(ShapeDesc& shape, std::string& why) const override;
};

} // namespace gw
