/*
 * Runs a NavCrowd on a freshly baked NavTestLevel in each test: agents are added, given a
 * destination and advanced in fixed steps, and their positions are compared with box footprints
 * and with the goal. addAgent reports refusal as -1 and setDestination as false, so both are
 * checked before an agent walks. Obstacles are added to the mesh the crowd was built on, and that
 * mesh is rebuilt before the crowd is advanced again.
 */
#include "engine/nav/NavCrowd.h"

#include "engine/nav/NavTestLevel.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Steps a crowd of one agent until it stops moving or `seconds` pass; checks each step.
template <class F>
glm::vec3 walk(NavCrowd& crowd, int agent, float seconds, F&& check)
{
    for (float t = 0; t < seconds; t += NavCrowd::kDefaultStepSeconds) {
        // The whole crowd moves here; `agent` only picks whose position is checked after the step.
        crowd.advance(NavCrowd::kDefaultStepSeconds);
        check(crowd.position(agent));
    }
    return crowd.position(agent);
}

TEST(NavCrowdTest, AgentReachesAPointBehindABoxWithoutEnteringIt)
{
    test::NavTestLevel level;
    NavCrowd crowd(*level.mesh);
    int a = crowd.addAgent({-8, 0, 0}, NavAgentParams{});
    ASSERT_GE(a, 0);
    ASSERT_TRUE(crowd.setDestination(a, {8, 0, 0}));
    EXPECT_TRUE(crowd.hasPath(a));
    glm::vec3 end = walk(crowd, a, 15.0f, [&](glm::vec3 p) { EXPECT_FALSE(test::insideFootprint(level.wall, p)); });
    EXPECT_LT(glm::distance(end, glm::vec3(8, 0, 0)), 0.3f);
    EXPECT_FALSE(crowd.hasPath(a)) << "arrived";

    // Stopped agents brake and keep still; resumed ones go on.
    ASSERT_TRUE(crowd.setDestination(a, {-8, 0, 0}));
    walk(crowd, a, 1.0f, [](glm::vec3) {});
    crowd.setStopped(a, true);
    walk(crowd, a, 1.5f, [](glm::vec3) {});
    // The 1.5 s before this sample let the agent brake; one still slowing down could drift past
    // the 1 cm limit below.
    const glm::vec3 held = crowd.position(a);
    walk(crowd, a, 1.0f, [](glm::vec3) {});
    EXPECT_LT(glm::distance(held, crowd.position(a)), 0.01f);
    // Stopping keeps the path, so clearing the flag is enough to go on.
    EXPECT_TRUE(crowd.hasPath(a));
    crowd.setStopped(a, false);
    end = walk(crowd, a, 15.0f, [](glm::vec3) {});
    EXPECT_LT(glm::distance(end, glm::vec3(-8, 0, 0)), 0.3f);
}

TEST(NavCrowdTest, OffMeshPlacesAndDestinationsAreHandled)
{
    test::NavTestLevel level;
    NavCrowd crowd(*level.mesh);
    EXPECT_EQ(crowd.addAgent({0, 0, 60}, NavAgentParams{}), -1) << "20 m off the floor's edge";
    EXPECT_EQ(crowd.addAgent({-8, 5, 0}, NavAgentParams{}), -1) << "5 m above the floor";
    int a = crowd.addAgent({-8, 0, 0}, NavAgentParams{});
    ASSERT_GE(a, 0);
    EXPECT_FALSE(crowd.setDestination(a, {0, 0, 80})) << "no mesh near the target";
    // A target inside the box: the agent goes to the nearest point it can reach and stops.
    ASSERT_TRUE(crowd.setDestination(a, {0, 1, 0}));
    glm::vec3 end = walk(crowd, a, 12.0f, [&](glm::vec3 p) { EXPECT_FALSE(test::insideFootprint(level.wall, p)); });
    // The box spans x -2 to 2, so the goal is half a metre outside its near face. Height is left
    // out because the target was 1 m up.
    EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(-2.5f, 0)), 0.6f) << end.x << "," << end.z;
}

TEST(NavCrowdTest, CapacityIsRefusedBeyondItsLimit)
{
    test::NavTestLevel level;
    NavCrowd crowd(*level.mesh);
    int added = 0;
    // Starts are 7 cm apart, from x = -18 to about 16.9, which stays on the 40 m floor; after 500
    // agents the places repeat.
    for (int i = 0; i < NavCrowd::kCapacity; ++i)
        added += crowd.addAgent({-18.0f + 0.07f * static_cast<float>(i % 500), 0, -15.0f}, NavAgentParams{}) >= 0;
    EXPECT_EQ(added, NavCrowd::kCapacity);
    EXPECT_TRUE(crowd.full());
    EXPECT_EQ(crowd.addAgent({-8, 0, 0}, NavAgentParams{}), -1);
    crowd.removeAgent(7);
    EXPECT_FALSE(crowd.full());
    // The freed index is handed out again, so an index kept after removeAgent can come to name a
    // different agent.
    EXPECT_EQ(crowd.addAgent({-8, 0, 0}, NavAgentParams{}), 7);
}

TEST(NavCrowdTest, WalkingAgentsPathAroundAnObstacleSwitchedOnInTheirWay)
{
    test::NavTestLevel level;
    NavCrowd crowd(*level.mesh);
    std::vector<int> agents;
    for (int i = 0; i < 4; ++i) {
        int a = crowd.addAgent({-10, 0, 9.0f + static_cast<float>(i)}, NavAgentParams{});
        ASSERT_GE(a, 0);
        ASSERT_TRUE(crowd.setDestination(a, {10, 0, 9.0f + static_cast<float>(i)}));
        agents.push_back(a);
    }
    walk(crowd, agents[0], 0.5f, [](glm::vec3) {});
    // Covers z 6 to 14, so it blocks the four lanes at z 9 to 12 and leaves no gap to the level's
    // wall, which ends at z = 6.
    const NavBox car = test::navBox({0, 0.8f, 10}, {1.5f, 0.8f, 4});
    level.mesh->addObstacle(car);
    level.mesh->rebuildDirty();
    for (float t = 0; t < 20.0f; t += NavCrowd::kDefaultStepSeconds) {
        crowd.advance(NavCrowd::kDefaultStepSeconds);
        for (int a : agents)
            EXPECT_FALSE(test::insideFootprint(car, crowd.position(a), -0.05f)) << "agent " << a << " at t " << t;
    }
    for (std::size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(glm::distance(crowd.position(agents[i]), glm::vec3(10, 0, 9.0f + static_cast<float>(i))), 0.6f);
}

} // namespace
} // namespace gw
