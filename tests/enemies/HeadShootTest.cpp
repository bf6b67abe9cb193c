/*
 * Hits a zombie's head zone and checks both results of a hit: the head shot reported to the
 * scene's manager, which records it, and the damage taken from the zombie's power. A zombie starts
 * with 100 power, so the expected values follow by subtraction.
 */
#include "enemies/HeadShoot.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/ZombieTestScene.h"
#include "game_state/PlayerPref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

using HeadShootTest = test::ZombieScene;

// Gives an empty reference when the zombie has no "Head" child or that child has no HeadShoot.
Ref<HeadShoot> headOf(const Ref<AI_For_Zombie>& z)
{
    Transform* head = z->transform().Find("Head");
    return head ? head->gameObject()->GetComponent<HeadShoot>() : Ref<HeadShoot>();
}

TEST_F(HeadShootTest, EveryHeadHitCountsAsAHeadShotAndDamagesLikeTheBody)
{
    Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10});
    frames(1);
    Ref<HeadShoot> head = headOf(z);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->gameObject()->layer(), 13);

    head->HeadShotf(40.f);  // not a kill, still a head shot
    EXPECT_EQ(manager->shotTypes, std::vector<std::string>{"HeadShot"});
    EXPECT_FLOAT_EQ(z->Zombie_power, 60.f);

    // Called by name this time, which needs the method to be registered. The 60 damage takes the
    // remaining 60 power to exactly 0, and that already kills.
    ASSERT_TRUE(head->CallMethod("HeadShotf", std::vector<Value>{Value(60.f)}));
    EXPECT_TRUE(z->Is_zombie_kill);
    EXPECT_EQ(manager->killCounterAtKill, std::vector<int>{1});

    // The head collider outlives the body's: a hit on it counts, but kills no more.
    head->HeadShotf(60.f);
    EXPECT_EQ(manager->shotTypes.size(), 3u);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
    EXPECT_EQ(manager->killCounterAtKill.size(), 1u);
}

TEST_F(HeadShootTest, OutsideAMissionTheHeadShotIsNotReportedButStillHurts)
{
    // The flag stops only the report; the damage still lands, 100 - 25 = 75.
    PlayerPref::is_apply_chang = false;
    Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10});
    frames(1);
    headOf(z)->HeadShotf(25.f);
    EXPECT_TRUE(manager->shotTypes.empty());
    EXPECT_FLOAT_EQ(z->Zombie_power, 75.f);
}

} // namespace
} // namespace gw
