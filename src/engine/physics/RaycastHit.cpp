/*
 * Both lookups go through the collider reference on each call, so a hit outliving its collider
 * yields nullptr or an empty Ref.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gw {

Transform* RaycastHit::transform() const
{
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Ref<Rigidbody> RaycastHit::rigidbody() const
{
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : Ref<Rigidbody>();
}

} // namespace gw
