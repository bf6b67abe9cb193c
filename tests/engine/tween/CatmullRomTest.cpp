#include "engine/tween/CatmullRom.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace gw {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CatmullRom, PassesThroughEveryControlPointAndEndsAtTheEnds) {
    const std::vector<glm::vec3> paths[] = {
        {{0, 0, 0}, {10, 0, 0}},
        {{0, 0, 0}, {4, 2, 0}, {8, 0, 3}},
        {{0, 5, 0}, {10, 5, 10}, {20, 0, 0}, {30, 10, -5}, {45, 2, 2}},
        {{1, 1, 1}, {1, 1, 1}, {5, 1, 1}}, // repeated point
    };
    for (const auto& pts : paths) {
        SCOPED_TRACE(pts.size());
        expectNear(pointOnPath(pts, 0.0f), pts.front());
        expectNear(pointOnPath(pts, 1.0f), pts.back());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
            expectNear(pointOnPath(pts, t), pts[i]);
        }
    }
}

TEST(CatmullRom, IsSmoothBetweenPointsAndClampsProgress) {
    const std::vector<glm::vec3> pts{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // Small steps make small moves: no jumps at the joins.
    glm::vec3 previous = pointOnPath(pts, 0.0f);
    for (int i = 1; i <= 300; ++i) {
        const glm::vec3 p = pointOnPath(pts, static_cast<float>(i) / 300.0f);
        EXPECT_LT(glm::distance(p, previous), 0.5f) << i;
        previous = p;
    }
    // The curve bends outward of the straight chord through the corner.
    const glm::vec3 mid = pointOnPath(pts, 0.5f);
    expectNear(mid, {11.25f, 0.0f, 5.0f}, 1e-3f);
    expectNear(pointOnPath(pts, -1.0f), pts.front());
    expectNear(pointOnPath(pts, 2.0f), pts.back());
}

TEST(CatmullRom, StraightPointsGiveAStraightEvenPath) {
    const std::vector<glm::vec3> pts{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30.0f;
        expectNear(pointOnPath(pts, t), {3.0f * t, 0.0f, 0.0f});
    }
    EXPECT_NEAR(pathLength(pts), 3.0f, 1e-4f);
}

TEST(CatmullRom, DegenerateInput) {
    EXPECT_EQ(pointOnPath({}, 0.5f), glm::vec3(0.0f));
    const std::vector<glm::vec3> one{{3, 4, 5}};
    EXPECT_EQ(pointOnPath(one, 0.7f), one[0]);
    EXPECT_EQ(pathLength(one), 0.0f);
}

TEST(CatmullRom, ClosedLoopJoinsSmoothlyAtItsStart) {
    const std::vector<glm::vec3> loop{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};
    // Leaving and arriving at the start follow one tangent: the points just after the start
    // and just before the end lie on opposite sides of it, mirrored.
    const glm::vec3 after = pointOnPath(loop, 0.01f);
    const glm::vec3 before = pointOnPath(loop, 0.99f);
    expectNear(after - loop[0], -(before - loop[0]), 0.05f);
}

} // namespace
} // namespace gw
