/*
 * Checks that a blast given to a Sample takes hit points from the zombie on its own object, and
 * from no other. A frame runs after spawning and before damage, and by then the part holds its
 * reference to the zombie. Kills are read from the shared counter in PlayerPref.
 */
#include "enemies/Sample.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/ZombieTestScene.h"
#include "game_state/PlayerPref.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using SampleTest = test::ZombieScene;

TEST_F(SampleTest, BlastDamageReachesTheZombieItBelongsTo)
{
    Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10});
    frames(1);
    Ref<Sample> part = z->GetComponent<Sample>();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->ai.get(), z.get());
    // The call by name must reach the same method as a direct call: 100 - 40 leaves 60, and the
    // next blast of 60 lands exactly on zero.
    ASSERT_TRUE(part->CallMethod("applyDamage", std::vector<Value>{Value(40.f)}));
    EXPECT_FLOAT_EQ(z->Zombie_power, 60.f);
    part->applyDamage(60.f);
    EXPECT_TRUE(z->Is_zombie_kill);
    // A blast on a dead zombie must not count a second kill.
    part->applyDamage(60.f);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
}

TEST_F(SampleTest, ZombiesKeptUnderAHolderEachTakeTheirOwnBlast)
{
    GameObject* holder = engine.scenes().createObject("AllZombie");
    holder->wake();
    Ref<AI_For_Zombie> a = spawnZombie({10, 0, 10});
    Ref<AI_For_Zombie> b = spawnZombie({-10, 0, 10});
    a->gameObject()->SetParent(holder);
    b->gameObject()->SetParent(holder);
    frames(1);
    b->GetComponent<Sample>()->applyDamage(30.f);
    EXPECT_FLOAT_EQ(a->Zombie_power, 100.f);
    EXPECT_FLOAT_EQ(b->Zombie_power, 70.f);
}

TEST_F(SampleTest, APartWithoutAZombieIgnoresBlastsAndSaysSo)
{
    GameObject* crate = engine.scenes().createObject("Crate");
    Sample* part = crate->AddComponent<Sample>();
    crate->wake();
    frames(1);
    part->applyDamage(50.f);
    part->applyDamage(50.f);
    EXPECT_EQ(PlayerPref::KillEnemy, 0);
    EXPECT_TRUE(engine.log().containsFragment("Sample on 'Crate': no AI_For_Zombie"));
}

} // namespace
} // namespace gw
