/*
 * Bakes small levels and queries the mesh directly, without a crowd: nearest points, path corners
 * and path lengths show where floor was carved away. Obstacle changes mark tiles dirty, and the
 * tests run rebuildDirty before they search again. Bad input to the baker must give a null result
 * and a readable reason.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavTestLevel.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

float pathLength(const std::vector<glm::vec3>& corners)
{
    // Zero for an empty or one-corner path, since the sum starts at the second corner.
    float d = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        d += glm::distance(corners[i - 1], corners[i]);
    return d;
}

TEST(NavMeshTest, SolidBoxesAreCarvedOutAndPathsGoAroundThem)
{
    test::NavTestLevel level;
    glm::vec3 on;
    const glm::vec3 ext(NavMesh::kOnMeshHorizontal, NavMesh::kOnMeshVertical, NavMesh::kOnMeshHorizontal);
    ASSERT_TRUE(level.mesh->nearestPoint({-8, 0, 0}, ext, on));
    EXPECT_NEAR(on.y, 0.0f, 0.25f);
    // Inside the box there is no floor, however tall the box is.
    EXPECT_FALSE(level.mesh->nearestPoint({0, 0, 0}, {0.5f, 0.5f, 0.5f}, on));

    std::vector<glm::vec3> corners;
    // Starts as true so that the check below proves findPath wrote it.
    bool partial = true;
    ASSERT_TRUE(level.mesh->findPath({-8, 0, 0}, {8, 0, 0}, corners, &partial));
    EXPECT_FALSE(partial);
    EXPECT_NEAR(glm::distance(corners.back(), glm::vec3(8, 0, 0)), 0.0f, 0.3f);
    // The straight line is 16 m. Around the box's bare corners it is about 8.5 + 4 + 8.5 = 21 m,
    // so 18 m separates the two cases.
    EXPECT_GT(pathLength(corners), 16.0f + 2.0f) << "the path must go around the box";
    for (const glm::vec3& c : corners)
        EXPECT_FALSE(test::insideFootprint(level.wall, c)) << c.x << "," << c.z;
}

TEST(NavMeshTest, ObstacleSwitchedOnCarvesTheMeshAndOffRestoresIt)
{
    test::NavTestLevel level;
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(level.mesh->findPath({-8, 0, 10}, {8, 0, 10}, corners));
    const float open = pathLength(corners);
    EXPECT_NEAR(open, 16.0f, 0.5f);

    const NavBox car = test::navBox({0, 0.8f, 10}, {1, 0.8f, 5}, 10.0f);
    NavObstacleId id = level.mesh->addObstacle(car);
    EXPECT_TRUE(level.mesh->hasDirtyTiles());
    // Rebuilds bit by bit until nothing is left; the later call without an argument has to finish
    // in one go.
    while (level.mesh->rebuildDirty(2) > 0) {
    }
    ASSERT_TRUE(level.mesh->findPath({-8, 0, 10}, {8, 0, 10}, corners));
    EXPECT_GT(pathLength(corners), open + 1.0f);
    for (const glm::vec3& c : corners)
        EXPECT_FALSE(test::insideFootprint(car, c));

    level.mesh->removeObstacle(id);
    level.mesh->rebuildDirty();
    ASSERT_TRUE(level.mesh->findPath({-8, 0, 10}, {8, 0, 10}, corners));
    // `corners` served all three searches, so findPath must replace its contents rather than
    // append.
    EXPECT_NEAR(pathLength(corners), open, 0.1f);
}

TEST(NavMeshTest, BadBakeInputIsRefusedWithTheReason)
{
    std::string error;
    EXPECT_FALSE(NavMeshBuilder::bake(NavSource{}, NavBuildSettings{}, error));
    EXPECT_NE(error.find("nothing to bake"), std::string::npos) << error;
    NavSource src;
    src.addBox(test::navBox({0, -0.5f, 0}, {5, 0.5f, 5}));
    NavBuildSettings bad;
    bad.cellSize = -1;
    EXPECT_FALSE(NavMeshBuilder::bake(src, bad, error));
    // Back to the defaults, so that the tile size is the one bad setting.
    bad = NavBuildSettings{};
    bad.tileCells = 4;
    EXPECT_FALSE(NavMeshBuilder::bake(src, bad, error));
    EXPECT_NE(error.find("tile size"), std::string::npos) << error;
}

} // namespace
} // namespace gw
