#include "enemies/AI_For_Zombie.h"

#include "enemies/ZombieTestScene.h"
#include "engine/core/TemplateRef.h"
#include "engine/nav/NavMeshAgent.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

namespace gw {
namespace {

using ZombieStrikeTest = test::ZombieScene;

// Frames until the zombie has struck (behavior "default"), at most `limit`; -1 when it never did.
int framesUntilStrike(const Ref<AI_For_Zombie>& z, int limit, Engine& engine)
{
    // The reference is tested before it is read because the zombie can be destroyed while frames
    // run; a zombie that has vanished also ends the count. The count starts at zero, so a change
    // in the very first frame gives 0, which is why callers test for >= 0.
    for (int f = 0; f < limit; ++f) {
        engine.frame();
        if (!z || z->behavior != "SeeTarget") return f;
    }
    return -1;
}

TEST_F(ZombieStrikeTest, WalksToItsTargetOnTheMeshAndStrikesOnceForTen)
{
    Ref<AI_For_Zombie> z = spawnZombie({9, 0, 0});
    ASSERT_TRUE(z);
    engine.frame();
    ASSERT_TRUE(z->nav->isOnNavMesh());
    EXPECT_TRUE(z->nav->hasPath());
    EXPECT_LT(glm::distance(z->nav->destination(), target->transform().position()), 0.5f);

    // From 9 m out with a 2 m reach there are 7 m to walk; at 1.6 m/s that is about 4.4 s, or some
    // 260 frames at 60 a second, well between the bounds of 120 and 600.
    const int struck = framesUntilStrike(z, 60 * 10, engine);
    ASSERT_GE(struck, 0) << "never came within 2 m";
    EXPECT_GT(struck, 60 * 2) << "7 m at 1.6 m/s takes a few seconds";
    EXPECT_LE(z->TargetDistance, AI_For_Zombie::kStrikeDistance);
    EXPECT_EQ(z->behavior, "default");
    EXPECT_FLOAT_EQ(player->hitPoints, 90.f);
    EXPECT_EQ(player->lastAttacker(), nullptr);
    ASSERT_FALSE(manager->healthReports.empty());
    EXPECT_FLOAT_EQ(manager->healthReports.back(), 90.f);

    // It stays by the target for its last second and does not strike again.
    Ref<GameObject> body(z->gameObject());
    // The two waits put the clock at 0.9 s and then 1.1 s after the blow, one on each side of the
    // removal.
    engine.runSeconds(0.9);
    EXPECT_TRUE(body);
    EXPECT_FLOAT_EQ(player->hitPoints, 90.f);
    engine.runSeconds(0.2);
    EXPECT_FALSE(body) << "removed 1 s after its blow";
    EXPECT_EQ(PlayerPref::KillEnemy, 0) << "a zombie that struck is no kill";
}

TEST_F(ZombieStrikeTest, ACorpseNearTheTargetNeverStrikes)
{
    // Killed on its way in, then the target walks up to the body before it is removed.
    Ref<AI_For_Zombie> z = spawnZombie({9, 0, 0});
    engine.runSeconds(1.0);
    z->ApplyDemange(100.f);
    ASSERT_TRUE(z->Is_zombie_kill);
    const glm::vec3 body = z->transform().position();
    target->transform().setPosition(body + glm::vec3(0.5f, 0, 0));
    // This wait is longer than the 1 s a zombie lasts after a blow, so a body that still exists
    // shows that no blow took place, even with the target only 0.5 m away.
    engine.runSeconds(2.5);
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);
    ASSERT_TRUE(z) << "the body is still there, not removed as after a blow";
    EXPECT_LE(z->TargetDistance, 1.0f);
    EXPECT_EQ(z->behavior, "SeeTarget");

    // Nor does a blow called on a corpse by name.
    z->CallMethod("Hit");
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);
}

TEST_F(ZombieStrikeTest, ALivingZombieCalledToHitStrikesTheKitPlayer)
{
    Ref<AI_For_Zombie> z = spawnZombie({9, 0, 0});
    engine.frame();
    ASSERT_EQ(z->player(), player);
    ASSERT_TRUE(z->CallMethod("Hit"));
    EXPECT_FLOAT_EQ(player->hitPoints, 90.f);
}

TEST_F(ZombieStrikeTest, WithoutATargetItStandsAndNeverStrikes)
{
    // Copied directly because spawnZombie would fill in Target_. It stands 1 m from the player,
    // inside the strike distance, so only the lack of a target holds it back.
    Ref<GameObject> copy = Instantiate(TemplateRef{"zombie_walker"}, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
    Ref<AI_For_Zombie> z = copy->GetComponent<AI_For_Zombie>();
    engine.runSeconds(1.0);
    EXPECT_EQ(z->behavior, "SeeTarget");
    EXPECT_FALSE(z->nav->hasPath());
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);
    EXPECT_TRUE(engine.log().containsFragment("no Target_ when it started"));
}

} // namespace
} // namespace gw
