#pragma once
// A small baked level shared by the navigation tests: a 40 x 40 floor (top at y = 0) with
// a 2 m tall box of 4 x 12 in the middle.

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace gw::test {

inline NavBox navBox(glm::vec3 center, glm::vec3 half, float yawDegrees = 0.0f)
{
    NavBox b;
    b.center = center;
    b.halfExtents = half;
    b.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return b;
}

// True when p lies over the box's footprint, grown by `margin`.
inline bool insideFootprint(const NavBox& b, glm::vec3 p, float margin = 0.0f)
{
    glm::vec3 local = glm::inverse(b.rotation) * (p - b.center);
    return std::fabs(local.x) < b.halfExtents.x + margin && std::fabs(local.z) < b.halfExtents.z + margin;
}

struct NavTestLevel {
    NavBox wall = navBox({0, 1, 0}, {2, 1, 6});
    std::shared_ptr<const NavMeshBake> bake;
    std::unique_ptr<NavMesh> mesh;
    NavTestLevel()
    {
        NavSource src;
        src.addBox(navBox({0, -0.5f, 0}, {20, 0.5f, 20}));
        src.addBox(wall);
        std::string error;
        bake = NavMeshBuilder::bake(std::move(src), NavBuildSettings{}, error);
        EXPECT_TRUE(bake) << error;
        mesh = NavMesh::create(bake);
        EXPECT_TRUE(mesh);
    }
};

} // namespace gw::test
