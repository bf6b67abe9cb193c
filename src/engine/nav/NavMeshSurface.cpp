/*
 * Ties a navigation mesh to a component's life: Awake has Navigation make sure the mesh exists,
 * and OnDestroy has it removed. settings() turns the component's fields into build settings.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/Navigation.h"

namespace gw {

GW_REGISTER_COMPONENT(NavMeshSurface)

void NavMeshSurface::describe(TypeBuilder<NavMeshSurface>& t)
{
    t.field("agentRadius", &NavMeshSurface::agentRadius)
        .field("agentHeight", &NavMeshSurface::agentHeight)
        .field("agentClimb", &NavMeshSurface::agentClimb)
        .field("agentSlope", &NavMeshSurface::agentSlope)
        .field("voxelSize", &NavMeshSurface::voxelSize);
}

NavBuildSettings NavMeshSurface::settings() const
{
    // Settings not assigned below keep the defaults of NavBuildSettings.
    NavBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentClimb;
    s.agentMaxSlope = agentSlope;
    s.cellSize = voxelSize;
    // Voxels are three times finer in height than across, so steps are measured more closely: 0.3
    // m gives 0.1 m.
    s.cellHeight = voxelSize / 3.0f;
    return s;
}

bool NavMeshSurface::hasMesh() const
{
    // Without a Navigation service the answer is simply false.
    auto* nav = Engine::current().findService<Navigation>();
    return nav && nav->hasSurface(*this);
}

// A surface not built by the loader (added from code): bake now, before the children wake.
void NavMeshSurface::Awake() { Engine::current().service<Navigation>().ensureSurface(*this, name()); }

void NavMeshSurface::OnDestroy()
{
    if (auto* nav = Engine::current().findService<Navigation>())
        nav->removeSurface(*this);
}

} // namespace gw
