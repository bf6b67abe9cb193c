#pragma once
// SphereCollider: a sphere of `radius` centred on `center`; the largest scale axis applies.

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSize.h"

namespace gw {

class SphereCollider : public Collider {
    GW_COMPONENT(SphereCollider, Collider)
public:
    static void describe(TypeBuilder<SphereCollider>& t);
    ColliderSize radius{0.5f};

    bool buildShape(ShapeDesc& shape, std::string& why) const override;
};

} // namespace gw
