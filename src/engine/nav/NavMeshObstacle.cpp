/*
 * Registers a box obstacle with Navigation while it is enabled and works out that box in world
 * space from the object's transform.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/Navigation.h"

#include <glm/common.hpp>

namespace gw {

GW_REGISTER_COMPONENT(NavMeshObstacle)

void NavMeshObstacle::describe(TypeBuilder<NavMeshObstacle>& t)
{
    t.field("center", &NavMeshObstacle::center).field("size", &NavMeshObstacle::size).field("carving", &NavMeshObstacle::carving);
}

NavBox NavMeshObstacle::worldBox() const
{
    NavBox box;
    box.center = transform().TransformPoint(center);
    box.rotation = transform().rotation();
    // abs keeps the extents positive under mirrored scale: size 1 with scale -2 gives 1, not -1.
    box.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
    return box;
}

void NavMeshObstacle::OnEnable() { Engine::current().service<Navigation>().attachObstacle(*this); }

void NavMeshObstacle::OnDisable()
{
    // May be null, in which case there is nothing to detach from.
    if (auto* nav = Engine::current().findService<Navigation>())
        nav->detachObstacle(*this);
}

} // namespace gw
