#pragma once
// NavMeshSurface: marks an object (a level template's root, usually) whose static
// colliders are baked into a navigation mesh. The bake happens when a copy of the template
// is built, before any of its components wake, and is cached per template name and pose;
// the mesh lives as long as this component. Static colliders are the enabled, non-trigger
// colliders below the object that are not on an agent, a rigid body, a character or an
// obstacle. Sizes in metres, slope in degrees.

#include "engine/core/Component.h"

namespace gw {

struct NavBuildSettings;

class NavMeshSurface : public Component {
    GW_COMPONENT(NavMeshSurface, Component)
public:
    static void describe(TypeBuilder<NavMeshSurface>& t);
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float voxelSize = 0.3f;

    NavBuildSettings settings() const;
    bool hasMesh() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace gw
