/*
 * Follows a zombie from its first hit to the removal of its body: hit points, animation, sounds,
 * colliders, the kill counter and the report to the mission manager. Each test spawns zombies
 * through the shared scene and runs at least a frame before hurting them. The kill counter, sound
 * switch and mission flag are static in PlayerPref, so tests that loop over cases set what they
 * depend on before each spawn.
 */
#include "enemies/AI_For_Zombie.h"

#include "enemies/ZombieTestScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game_state/PlayerPref.h"

#include <gtest/gtest.h>

#include <vector>

namespace gw {
namespace {

using ZombieDamageTest = test::ZombieScene;

struct HitCase {
    const char* what;
    std::vector<float> hits;
    int killingHit;  // index of the hit that kills; -1: survives them all
};

TEST_F(ZombieDamageTest, DiesOnTheHitThatBringsItToZeroOrBelowAndCountsOnce)
{
    const HitCase cases[] = {
        {"one hit of 100", {100.f}, 0},
        {"60 then exactly 40", {60.f, 40.f}, 1},
        {"four of 30: 10 left after three", {30.f, 30.f, 30.f, 30.f, 30.f}, 3},
        {"99.5 leaves half a point", {99.5f}, -1},
        {"overkill, then more", {250.f, 10.f, 10.f}, 0},
        {"no damage at all", {0.f, 0.f}, -1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter and the manager's record outlive the zombie, so they are cleared for each
        // case.
        PlayerPref::KillEnemy = 0;
        manager->killCounterAtKill.clear();
        Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10});
        ASSERT_TRUE(z);
        frames(1);
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            z->ApplyDemange(c.hits[i]);
            // Dead from the killing hit onwards. With hits of 30 the power goes 70, 40, 10, then
            // below zero, so index 3 kills and index 4 must leave it dead.
            const bool shouldBeDead = c.killingHit >= 0 && static_cast<int>(i) >= c.killingHit;
            EXPECT_EQ(z->Is_zombie_kill, shouldBeDead) << "after hit " << i;
        }
        // Also the length of the expected record below: an empty list for a survivor, or a single
        // 1 for a kill, however many hits follow it.
        const int kills = c.killingHit >= 0 ? 1 : 0;
        EXPECT_EQ(PlayerPref::KillEnemy, kills);
        // The counter is already raised when the mission manager hears of the kill.
        EXPECT_EQ(manager->killCounterAtKill, std::vector<int>(kills, 1));
        Destroy(z->gameObject());
        frames(1);
    }
}

TEST_F(ZombieDamageTest, HurtPlaysHitEachTimeButItsSoundOnce)
{
    Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10});
    frames(1);
    Animator* anim = z->anim.get();
    ASSERT_NE(anim, nullptr);
    for (int i = 0; i < 3; ++i) {
        frames(40);  // "hit" has run out and handed back to "walk"
        ASSERT_EQ(anim->currentStateName(), "walk");
        z->ApplyDemange(10.f);
        EXPECT_EQ(anim->currentStateName(), "hit") << "hit " << i;
    }
    EXPECT_TRUE(z->is_play_hurtsound);
    // Three hits but one sound, because the flag checked above stays set after the first.
    EXPECT_EQ(played("zombie_hurt"), 1);
    EXPECT_EQ(played("zombie_death"), 0);
    EXPECT_FLOAT_EQ(z->Zombie_power, 70.f);
}

TEST_F(ZombieDamageTest, DeathPoseFollowsTheDrawAndTheBodyStopsCatchingShots)
{
    // Even draws give "death1" and odd ones "death2"; 98 and 99 check the same rule at larger
    // draws.
    struct PoseCase {
        int draw;
        const char* pose;
    };
    for (PoseCase c : {PoseCase{0, "death1"}, PoseCase{7, "death2"}, PoseCase{98, "death1"}, PoseCase{99, "death2"}}) {
        SCOPED_TRACE(c.draw);
        Ref<AI_For_Zombie> z = spawnZombie({-10, 0, 10});
        frames(1);
        // The draw has to be queued before the hit, because the killing hit is what uses it up.
        engine.random().queueInt(c.draw);
        z->ApplyDemange(100.f);
        EXPECT_EQ(z->anim->currentStateName(), c.pose);
        EXPECT_FALSE(z->GetComponent<CapsuleCollider>()->enabled());
        EXPECT_TRUE(z->nav->isStopped());
        Destroy(z->gameObject());
        frames(1);
    }
    // One death sound for each of the four zombies killed in the loop.
    EXPECT_EQ(played("zombie_death"), 4);
    EXPECT_EQ(played("zombie_hurt"), 0) << "a killing hit is no hurt";
}

TEST_F(ZombieDamageTest, ShotsPassThroughACorpseButItsHeadStillCatchesThem)
{
    Ref<AI_For_Zombie> z = spawnZombie({5, 0, 10});
    frames(2);
    // The agent is stopped and given two frames before its position is read, so the rays below are
    // aimed at where the zombie stays.
    z->nav->Stop();
    frames(2);
    const glm::vec3 at = z->transform().position();
    // Rays start 6 to one side and run along +x. At height 0.8 they meet the body, at 1.72 the
    // head.
    const glm::vec3 from = at + glm::vec3(-6, 0, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from + glm::vec3(0, 0.8f, 0), {1, 0, 0}, hit, 12));
    EXPECT_EQ(hit.collider->gameObject(), z->gameObject());
    EXPECT_EQ(hit.collider->gameObject()->layer(), 13);

    z->ApplyDemange(100.f);
    frames(2);  // the physics world drops the disabled capsule on its next step
    RaycastHit body;
    // The ray may still hit something else, so only a hit on the zombie's own object fails. The
    // collider is looked at only if the cast reported a hit.
    EXPECT_FALSE(Physics::Raycast(from + glm::vec3(0, 0.8f, 0), {1, 0, 0}, body, 12) &&
                 body.collider->gameObject() == z->gameObject());
    RaycastHit head;
    ASSERT_TRUE(Physics::Raycast(from + glm::vec3(0, 1.72f, 0), {1, 0, 0}, head, 12));
    EXPECT_EQ(head.collider->gameObject()->name(), "Head");
    EXPECT_EQ(head.collider->gameObject()->layer(), 13);
}

TEST_F(ZombieDamageTest, CorpseIsRemovedThreeSecondsAfterDeath)
{
    Ref<AI_For_Zombie> z = spawnZombie({10, 0, -10});
    frames(1);
    // The reference turns false once the object is destroyed, which lets the test watch for the
    // removal without touching a dead pointer.
    Ref<GameObject> body(z->gameObject());
    z->ApplyDemange(100.f);
    // 2.9 s and then 0.2 s more bracket the removal between 2.9 and 3.1 s after death.
    engine.runSeconds(2.9);
    EXPECT_TRUE(body);
    engine.runSeconds(0.2);
    EXPECT_FALSE(body);
}

TEST_F(ZombieDamageTest, ReportsOnlyWhereTheSceneHasAMissionManager)
{
    struct ReportCase {
        const char* what;
        bool applyChange;
        bool managerPresent;
        int managerCalls;
    };
    // The report needs both the scene's flag and a present manager. The kill itself is counted in
    // all three cases.
    const ReportCase cases[] = {
        {"mission scene", true, true, 1},
        {"scene without a mission manager", false, true, 0},
        {"manager object missing", true, false, 0},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPref::KillEnemy = 0;
        manager->killCounterAtKill.clear();
        PlayerPref::is_apply_chang = c.applyChange;
        // Set in every pass, so a manager switched off by one case cannot carry over to another.
        manager->gameObject()->SetActive(c.managerPresent);
        Ref<AI_For_Zombie> z = spawnZombie({10, 0, 10});
        frames(1);
        z->ApplyDemange(120.f);
        EXPECT_TRUE(z->Is_zombie_kill) << "the zombie dies regardless";
        EXPECT_EQ(PlayerPref::KillEnemy, 1);
        EXPECT_EQ(static_cast<int>(manager->killCounterAtKill.size()), c.managerCalls);
        Destroy(z->gameObject());
        frames(1);
    }
}

TEST_F(ZombieDamageTest, SoundOffOrNoAudioSourcePlaysNothing)
{
    PlayerPref::IsSoundOn = false;
    Ref<AI_For_Zombie> quiet = spawnZombie({10, 0, 10});
    frames(1);
    quiet->ApplyDemange(30.f);
    // 30 + 80 exceeds 100, so this hit kills and both the hurt and the death sound had their
    // chance to play.
    quiet->ApplyDemange(80.f);
    EXPECT_FALSE(quiet->is_play_hurtsound) << "the hurt sound is still owed";

    PlayerPref::IsSoundOn = true;
    Ref<AI_For_Zombie> mute = spawnZombie({-10, 0, 10});
    // The source is removed and a frame is run before the first hit, so both hits find the zombie
    // without one.
    Destroy(mute->GetComponent<AudioSource>());
    frames(1);
    mute->ApplyDemange(30.f);
    mute->ApplyDemange(80.f);
    EXPECT_TRUE(mute->Is_zombie_kill);
    // The counts cover both zombies, the one with sound switched off and the one without a source.
    EXPECT_EQ(played("zombie_hurt"), 0);
    EXPECT_EQ(played("zombie_death"), 0);
}

} // namespace
} // namespace gw
