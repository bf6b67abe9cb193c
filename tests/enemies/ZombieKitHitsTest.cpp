// The kit's shots and blasts reaching a zombie the way the game's weapon and grenades do.
#include "enemies/AI_For_Zombie.h"

#include "enemies/ZombieTestScene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/Explosive.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/ShotDispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

class ZombieKitHitsTest : public test::ZombieScene {
protected:
    // A zombie standing still at `at`, its colliders in place for rays.
    Ref<AI_For_Zombie> standingZombie(glm::vec3 at)
    {
        // The zombie gets a frame to start before its agent is stopped, then two more so that its
        // colliders rest where rays will be aimed.
        Ref<AI_For_Zombie> z = spawnZombie(at);
        frames(1);
        z->nav->Stop();
        frames(2);
        return z;
    }

    // Fires one shot as the player, with the player's default mask, and returns what the dispatch
    // reports. `hit` may be left out when the caller does not need to know what was struck.
    bool shoot(glm::vec3 from, glm::vec3 dir, float damage, RaycastHit* hit = nullptr)
    {
        Shot shot;
        shot.origin = from;
        shot.direction = dir;
        shot.damage = damage;
        shot.mask = shots::defaultPlayerMask();
        shot.attacker = player->gameObject();
        return shots::fire(shot, hit);
    }
};

TEST_F(ZombieKitHitsTest, BodyAndHeadShotsTakeItsHitPointsAndHeadShotsAreCounted)
{
    Ref<AI_For_Zombie> z = standingZombie({6, 0, 0});
    const glm::vec3 at = z->transform().position();
    // Both shots start 5 to one side and fly along +x; only the height decides between body and
    // head.
    const glm::vec3 body = at + glm::vec3(-5, 0.8f, 0), head = at + glm::vec3(-5, 1.72f, 0);

    ASSERT_TRUE(shoot(body, {1, 0, 0}, 30.f));
    EXPECT_FLOAT_EQ(z->Zombie_power, 70.f);
    EXPECT_TRUE(manager->shotTypes.empty());

    ASSERT_TRUE(shoot(head, {1, 0, 0}, 30.f));
    EXPECT_FLOAT_EQ(z->Zombie_power, 40.f) << "the head takes the same damage as the body";
    EXPECT_EQ(manager->shotTypes, std::vector<std::string>{"HeadShot"});

    // 40 points are left after two shots of 30, so this one lands exactly on zero.
    ASSERT_TRUE(shoot(body, {1, 0, 0}, 40.f));
    EXPECT_TRUE(z->Is_zombie_kill);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
    frames(2);

    // The corpse's body lets shots through; its head still counts head shots, no more kills.
    RaycastHit hit;
    const bool through = shoot(body, {1, 0, 0}, 40.f, &hit);
    // The shot may strike something behind the corpse, so only a hit on the zombie's own object
    // counts as failure.
    EXPECT_FALSE(through && hit.collider && hit.collider->gameObject() == z->gameObject());
    ASSERT_TRUE(shoot(head, {1, 0, 0}, 40.f));
    // The second head shot is recorded although the zombie is dead, while the kill counter and the
    // manager's record stay at one.
    EXPECT_EQ(manager->shotTypes.size(), 2u);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
    EXPECT_EQ(manager->killCounterAtKill.size(), 1u);
}

TEST_F(ZombieKitHitsTest, AGrenadeBlastReachesTheZombieOnce)
{
    Ref<AI_For_Zombie> near = standingZombie({6, 0, 0});
    Ref<AI_For_Zombie> far = standingZombie({6, 0, 12});
    GameObject* g = engine.scenes().createObject("Grenade");
    // About 1.1 from the near zombie and some 12 from the far one, against a radius of 4.
    g->transform().setPosition(near->transform().position() + glm::vec3(1, 0.5f, 0));
    auto* grenade = g->AddComponent<Explosive>();
    grenade->damage = 60.f;
    grenade->radius = 4.f;
    g->wake();
    grenade->Explode();
    // 100 - 60 leaves 40. A blast that arrived twice would take 120 and kill it.
    EXPECT_FLOAT_EQ(near->Zombie_power, 40.f) << "one relay, one blast";
    EXPECT_FLOAT_EQ(far->Zombie_power, 100.f);
}

} // namespace
} // namespace gw
