/*
 * Follows a captive through its two endings: freed when its guards die, or shot and the mission
 * lost. Guard deaths reach the hostage through the HostageHooks link, while a shot reaches it
 * through a collider on a child object. The tests read the animator state, the agent, the log and
 * the mission outcome, and step time around the hostage's delays.
 */
#include "mission/objectives/Hostage.h"

#include "ObjectiveFixture.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/ShotDispatch.h"

#include <glm/geometric.hpp>

namespace gw::test {
namespace {

// A hostage on the open street by the player's start, its target 6 m further, and two
// guards made of the kit's NPC damage component linked to it.
class HostageTest : public ObjectiveTest {
protected:
    void SetUp() override
    {
        startMission();
        targetSpot = make("HostageTarget", {0.f, 0.f, 20.f});
        GameObject* h = make("Hostage", {0.f, 0.f, 14.f});
        h->AddComponent<NavMeshAgent>();
        h->AddComponent<Animator>()->setStateSet("hostage");
        hostage = h->AddComponent<Hostage>();
        hostage->Target = targetSpot;
        // The box is centred at y = 1 and 1.6 high, so it spans 0.2 to 1.8 and a level shot at y =
        // 1 meets it.
        body = box("HostageBody", {0.f, 1.f, 14.f}, {0.5f, 1.6f, 0.5f}, h);
        body->setLayer(13);
        for (int i = 0; i < 2; ++i) {
            auto* guard = make("Guard" + std::to_string(i), {3.f + i, 0.f, 14.f})->AddComponent<NpcDamage>();
            // Few enough that one ApplyDamage(50) kills a guard.
            guard->hitPoints = 10.f;
            guard->hostage = Ref<HostageHooks>(static_cast<HostageHooks*>(hostage));
            guards.push_back(guard);
        }
        frames(1);
    }
    std::string state() const { return std::string(hostage->GetComponent<Animator>()->currentStateName()); }
    float toTarget() const { return glm::distance(hostage->transform().position(), targetSpot->transform().position()); }

    GameObject* targetSpot = nullptr;
    GameObject* body = nullptr;
    Hostage* hostage = nullptr;
    std::vector<NpcDamage*> guards;
};

TEST_F(HostageTest, FreedOnTheSecondGuardItRunsAndStandsIdleAtItsTarget)
{
    guards[0]->ApplyDamage(50.f, nullptr);
    seconds(0.5);
    EXPECT_EQ(hostage->KillEnemies, 1);
    EXPECT_EQ(state(), "Idle");
    EXPECT_LT(glm::distance(hostage->transform().position(), glm::vec3(0.f, 0.f, 14.f)), 0.5f) << "still captive";

    guards[1]->ApplyDamage(50.f, nullptr);
    // One entry for each guard: the first death is logged too, although it frees nobody.
    EXPECT_EQ(engine.log().count("Rescue Hostage"), 2u);
    frames(2);
    EXPECT_EQ(state(), "Run");
    // Rescue_hostage() leaves "Fredom" here once enough guards are dead; the frames after it start
    // the run and put "default" back.
    EXPECT_EQ(hostage->behavior, "default");

    for (int i = 0; i < 600 && toTarget() > Hostage::kReachDistance; ++i) frames(1);
    // The loop ends as soon as the distance is short enough; the hostage needs its own update
    // after that to stop the agent and go idle.
    frames(2);
    EXPECT_LE(toTarget(), Hostage::kReachDistance);
    EXPECT_EQ(state(), "Idle");
    EXPECT_TRUE(hostage->GetComponent<NavMeshAgent>()->isStopped());
    EXPECT_EQ(PlayerPref::KillEnemy, 2);
}

TEST_F(HostageTest, ShotTwiceItDiesOnceAndTheMissionFailsOnce)
{
    Shot shot;
    shot.origin = {0.f, 1.f, 10.f};
    shot.direction = {0.f, 0.f, 1.f};
    shot.damage = 20.f;
    shot.mask = shots::defaultPlayerMask();
    RaycastHit hit;
    ASSERT_TRUE(shots::fire(shot, &hit));
    ASSERT_EQ(hit.collider->gameObject(), body) << "the shot reaches the hostage through its child collider";
    EXPECT_TRUE(hostage->isDead);
    EXPECT_EQ(state(), "Death");

    seconds(1.0);
    // Playing the death again would send this progress back towards zero, so it is kept to compare
    // with the value after the second Die().
    const float deathProgress = hostage->GetComponent<Animator>()->normalizedTime();
    hostage->Die();  // a second shot
    // The repeated call is still logged, so only the log count grows.
    EXPECT_EQ(engine.log().count("Die Hostage"), 2u);
    frames(1);
    EXPECT_GE(hostage->GetComponent<Animator>()->normalizedTime(), deathProgress) << "death is not played again";

    seconds(0.85);  // 1.85 s after the first shot
    EXPECT_EQ(gp().outcome(), GP_manager::Outcome::None);
    // The failure falls about 2 s after the first shot. Had the second Die() at 1 s restarted the
    // wait, it would come near 3 s and this check would still see None.
    seconds(0.3);
    EXPECT_EQ(gp().outcome(), GP_manager::Outcome::Failed);
    EXPECT_TRUE(PlayerPref::IsGameOver);

    // Rescues after death change nothing it does.
    hostage->Rescue_hostage();
    hostage->Rescue_hostage();
    frames(2);
    EXPECT_EQ(state(), "Death");

    EXPECT_NE(GameObject::Find("Hostage").get(), nullptr);
    Time::setTimeScale(1.f);  // the failed window froze the game
    seconds(8.0);             // past 10 s after the first shot
    EXPECT_EQ(GameObject::Find("Hostage").get(), nullptr);
}

} // namespace
} // namespace gw::test
