#include "game_state/hooks/NpcControllerFields.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// A controller the kit's spawner has not configured behaves as a faction-1 patroller that
// starts at waypoint 1, was never hurt, and walks its route.
TEST(NpcControllerFields, DefaultsOfAFreshController)
{
    const NpcControllerFields f;
    EXPECT_FALSE(f.spawned);
    EXPECT_FALSE(f.huntPlayer);
    EXPECT_FALSE(f.waypointGroup.id().valid());
    EXPECT_EQ(f.firstWaypoint, 1);
    EXPECT_TRUE(f.walkOnPatrol);
    EXPECT_FALSE(f.standWatch);
    EXPECT_EQ(f.factionNum, 1);
    EXPECT_FLOAT_EQ(f.eyeHeight, 0.4f);
    EXPECT_FLOAT_EQ(f.sneakRangeMod, 0.4f);
    EXPECT_FALSE(f.ignoreFriendlyFire);
    EXPECT_FALSE(f.objectWithAnims.id().valid());
    EXPECT_FALSE(f.target.id().valid());
    EXPECT_FALSE(f.TargetAIComponent.id().valid());
    EXPECT_FLOAT_EQ(f.targetEyeHeight, 0.f);
    EXPECT_EQ(f.lastVisibleTargetPosition, glm::vec3(0.f));
    // -16 keeps "hurt within the last 6 s" false at time 0.
    EXPECT_FLOAT_EQ(f.attackedTime, -16.f);
    EXPECT_EQ(f.power, 0);
    EXPECT_FALSE(f.damaged);
    EXPECT_FALSE(f.playerAttacked);
}

} // namespace
} // namespace gw
