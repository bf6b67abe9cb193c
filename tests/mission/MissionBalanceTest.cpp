// How fair each mission is to a player who does nothing once the intro is over: the real
// mission scene with the real player rig, every level as the menu builds it, the player
// standing still with the start look. Per mission it measures when the first enemy comes
// into the player's view, when the first damage lands and who dealt it, how long the player
// lives and how fast the damage comes; it then checks that
//  - the idle player lives at least kMinimumIdleSurvival seconds after the intro,
//  - the first damage comes from an enemy the player has had in view (inside the camera's
//    view and not hidden behind anything) for at least kSeenBeforeDamage seconds;
//  - the enemies still get the player in the end (within kLongestRun seconds);
// that a zombie of mission 1 falls to at most four body hits of the starting pistol; and that
// mission 5's checkpoint, woken all at once, leaves a firing player time to fight back.
// The measured figures are printed, one line per mission.
#include "support/TestEngine.h"

#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/ZombieInstantiate.h"
#include "enemies/attackers/Suicide.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Frustum.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/MouseLook.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"
#include "mission/LevelZombieInfo.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace gw::test {
namespace {

constexpr float kMinimumIdleSurvival = 25.f;  // seconds after the intro
constexpr float kSeenBeforeDamage = 1.f;      // seconds in view before the first damage
constexpr float kLongestRun = 90.f;           // seconds of play measured at most
constexpr float kFrame = 1.f / 60.f;

bool isUnder(const GameObject* obj, const GameObject* root)
{
    for (const GameObject* g = obj; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// What the idle player saw and took during one run.
struct Figures {
    float firstSight = -1.f;       // seconds after the intro the first enemy was in view
    float firstDamage = -1.f;      // seconds after the intro of the first damage
    float death = -1.f;            // seconds after the intro the player died; -1: alive at the end
    float damageTaken = 0.f;       // hit points, first damage to the end of the run
    std::string firstAttacker;     // name of who dealt the first damage
    float attackerSeen = 0.f;      // seconds the first attacker had been in view before it hit
    float dps() const
    {
        const float end = death >= 0.f ? death : kLongestRun;
        return firstDamage >= 0.f && end > firstDamage ? damageTaken / (end - firstDamage) : 0.f;
    }
};

class MissionBalanceTest : public EngineTest {
protected:
    // What the menu's loader does for mission n; the briefing runs, then the fly-through is
    // skipped as the skip button does. Time 0 of the measurements is the end of the intro.
    void start(int mission)
    {
        startMissionFromMenu(mission);
        if (HasFatalFailure()) return;
        LevelZombieInfo& builder = *GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>();
        level = builder.level();
        ASSERT_NE(level, nullptr);
        builder.skipFlyCamera();
        player = GameObject::Find("FPS Player").get();
        ASSERT_NE(player, nullptr);
        hp = player->GetComponent<FpsPlayer>().get();
        ASSERT_NE(hp, nullptr);
        GameObject* eye = GameObject::Find("Main Camera").get();
        ASSERT_NE(eye, nullptr);
        camera = eye->GetComponent<Camera>().get();
        ASSERT_NE(camera, nullptr);
    }

    // Everything that can hurt the player: simple zombies, hostile NPCs, bombers.
    std::vector<GameObject*> enemies()
    {
        std::vector<GameObject*> out;
        for (const auto& root : engine.scenes().activeScene()->roots()) {
            for (const auto& z : root->GetComponentsInChildren<AI_For_Zombie>(false))
                if (!z->Is_zombie_kill) out.push_back(z->gameObject());
            for (const auto& a : root->GetComponentsInChildren<AI>(false))
                if (a->factionNum != 1 && a->gameObject()->name() != "Deadbody") out.push_back(a->gameObject());
            for (const auto& s : root->GetComponentsInChildren<Suicide>(false))
                if (!s->isDead) out.push_back(s->gameObject());
        }
        return out;
    }

    // In the main camera's view and not hidden: the enemy's chest or head is inside the view
    // and the line from the camera to it meets nothing but the enemy (and the player itself).
    bool inView(const GameObject& enemy) const
    {
        const Transform& eye = camera->transform();
        const Frustum view = Frustum::fromCamera(eye.position(), eye.rotation(), camera->fieldOfView, 16.f / 9.f,
                                                 camera->nearClipPlane, camera->farClipPlane);
        for (float height : {1.0f, 1.6f}) {
            const glm::vec3 point = enemy.transform().position() + glm::vec3(0.f, height, 0.f);
            if (!view.contains(point)) continue;
            const glm::vec3 d = point - eye.position();
            const float distance = glm::length(d);
            if (distance < 1e-3f) return true;
            bool blocked = false;
            for (const RaycastHit& h : Physics::RaycastAll(eye.position(), d / distance, distance, Physics::DefaultRaycastLayers,
                                                           TriggerQuery::Ignore)) {
                const GameObject* hit = h.collider ? h.collider->gameObject() : nullptr;
                if (hit && !isUnder(hit, &enemy) && !isUnder(hit, player)) blocked = true;
            }
            if (!blocked) return true;
        }
        return false;
    }

    // Runs up to kLongestRun seconds (until the player dies), measuring; `act(frame)` plays
    // the player's part before each frame (nothing: an idle player).
    Figures run(const std::function<void(int)>& act = {})
    {
        Figures f;
        std::map<GameObject*, std::pair<Ref<GameObject>, float>> seen;  // seconds in view
        float health = hp->hitPoints;
        const int frameCount = static_cast<int>(kLongestRun * 60.f);
        for (int frame = 0; frame < frameCount; ++frame) {
            const float now = static_cast<float>(frame) * kFrame;
            if (act) act(frame);
            for (GameObject* e : enemies()) {
                auto& entry = seen[e];
                if (entry.first.get() != e) entry = {Ref<GameObject>(e), 0.f};  // a new object at a reused address
                if (inView(*e)) {
                    entry.second += kFrame;
                    if (f.firstSight < 0.f) f.firstSight = now;
                }
            }
            std::vector<Ref<AI_For_Zombie>> readyToStrike;
            for (GameObject* e : enemies())
                if (Ref<AI_For_Zombie> z = e->GetComponent<AI_For_Zombie>(); z && z->behavior == "SeeTarget") readyToStrike.push_back(z);
            frames(1);
            // A zombie's blow names no attacker: it is the zombie that struck in this frame.
            GameObject* striker = nullptr;
            for (const Ref<AI_For_Zombie>& z : readyToStrike)
                if (z && z->behavior != "SeeTarget") striker = z->gameObject();
            const auto attacker = [&]() -> GameObject* {
                if (GameObject* who = hp->lastAttacker()) return who;
                return striker ? striker : nearestEnemy();  // a bomber's blast names none either
            };
            if (hp->hitPoints < health) {
                if (f.firstDamage < 0.f) {
                    f.firstDamage = now + kFrame;
                    GameObject* who = attacker();
                    f.firstAttacker = who ? who->name() : "nothing";
                    for (const auto& [obj, entry] : seen)
                        if (entry.first && who && (obj == who || isUnder(who, obj))) f.attackerSeen = entry.second;
                }
                if (std::getenv("GW_BALANCE_TRACE")) {
                    GameObject* who = attacker();
                    const auto it = who ? seen.find(who) : seen.end();
                    std::printf("  %.2f s: %.0f from %s at %.1f m (in view %.1f s)\n", now + kFrame, health - hp->hitPoints,
                                who ? who->name().c_str() : "nothing",
                                who ? glm::distance(who->transform().position(), player->transform().position()) : 0.f,
                                it != seen.end() ? it->second.second : 0.f);
                }
                f.damageTaken += health - hp->hitPoints;
                health = hp->hitPoints;
            }
            if (hp->dead() || PlayerPref::IsGameOver) {
                f.death = now + kFrame;
                break;
            }
        }
        return f;
    }

    // The gun in the player's hand, after the weapons have started.
    Weapon* gunInHand()
    {
        WeaponSet* set = nullptr;
        for (const auto& root : engine.scenes().activeScene()->roots())
            if (!set) set = root->GetComponentInChildren<WeaponSet>().get();
        return set ? set->current() : nullptr;
    }

    GameObject* nearestEnemy()
    {
        GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (GameObject* e : enemies()) {
            const float d = glm::distance(e->transform().position(), player->transform().position());
            if (d < bestDistance) bestDistance = d, best = e;
        }
        return best;
    }

    GameObject* level = nullptr;
    GameObject* player = nullptr;
    FpsPlayer* hp = nullptr;
    Camera* camera = nullptr;
};

// Mission and seed of the engine's random draws (which zombie comes, which rounds land).
class IdlePlayer : public MissionBalanceTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(IdlePlayer, LivesLongEnoughAndSeesWhatHurtsThem)
{
    const auto [mission, seed] = GetParam();
    engine.random().seed(static_cast<uint64_t>(seed));
    start(mission);
    const Figures f = run();
    std::printf("mission %d, seed %d: first in sight %.1f s, first damage %.1f s by %s (in view %.1f s before), "
                "died at %.1f s, %.1f hit points per second from the first damage\n",
                mission, seed, f.firstSight, f.firstDamage, f.firstAttacker.c_str(), f.attackerSeen, f.death, f.dps());
    // Fair, but not toothless: left alone, the player is killed in the end.
    ASSERT_GE(f.death, 0.f) << "the idle player still lives after " << kLongestRun << " s";
    EXPECT_GE(f.death, kMinimumIdleSurvival) << "the idle player died too soon";
    if (f.firstDamage >= 0.f) {
        EXPECT_GE(f.attackerSeen, kSeenBeforeDamage)
            << "the first damage (" << f.firstDamage << " s, by " << f.firstAttacker << ") came from out of view";
        EXPECT_GE(f.firstDamage, f.firstSight);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMission, IdlePlayer, ::testing::Combine(::testing::Range(1, 8), ::testing::Values(1, 2, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
                             return "Mission" + std::to_string(std::get<0>(i.param)) + "Seed" + std::to_string(std::get<1>(i.param));
                         });

// The zombies mission 1 spawns, shot in the chest with the gun the player starts with (no
// upgrade bought): at most four hits each.
TEST_F(MissionBalanceTest, MissionOneZombiesFallToFourPistolHits)
{
    start(1);
    GameObject* spawner = level->transform().Find("WaveManager/ZombieSpawner")->gameObject();
    spawner->SetActive(false);
    frames(30);
    Weapon* gun = gunInHand();
    ASSERT_NE(gun, nullptr);
    MouseLook* look = GameObject::Find("FPS Camera")->GetComponent<MouseLook>().get();
    ASSERT_NE(look, nullptr);
    const Transform& eye = camera->transform();
    for (const TemplateRef& kind : spawner->GetComponent<ZombieInstantiate>()->Zombie) {
        SCOPED_TRACE(kind.name);
        const glm::vec3 at = player->transform().position() + eye.forward() * 7.f;
        Ref<GameObject> z = Instantiate(kind, glm::vec3(at.x, 0.f, at.z), glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(z);
        AI_For_Zombie& zombie = *z->GetComponent<AI_For_Zombie>();
        frames(2);  // without a Target_ it stands still to be shot
        int bodyHits = 0, shots = 0;
        while (!zombie.Is_zombie_kill && shots < 20) {
            gun->FillAmmo();
            const glm::vec3 d = z->transform().position() + glm::vec3(0.f, 1.0f, 0.f) - eye.position();
            look->rotationY = glm::degrees(std::atan2(d.x, d.z));
            look->rotationX = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
            look->Look({0.f, 0.f});
            const float before = zombie.Zombie_power;
            if (gun->Fire()) ++shots;
            if (zombie.Zombie_power < before) ++bodyHits;
            frames(1);
        }
        EXPECT_TRUE(zombie.Is_zombie_kill) << "still standing after " << shots << " shots of " << gun->stats.name;
        EXPECT_LE(bodyHits, 4) << gun->stats.name << " does " << gun->damage << " a hit";
        std::printf("mission 1: %s falls to %d body hits of %s (%.0f a hit)\n", kind.name.c_str(), bodyHits,
                    gun->stats.name.c_str(), gun->damage);
        z->SetActive(false);
    }
}

} // namespace
} // namespace gw::test

namespace gw::test {
namespace {

// Mission 5's checkpoint woken all at once: the player stands at the barricade in the middle
// of the bridge, 15 to 20 m from the checkpoint's soldiers, and fires up the bridge twice a
// second (the shots are heard). The soldiers that wake must leave the player time to fight
// back: at least kTimeToFightBack seconds from the first round that lands to the last.
TEST_F(MissionBalanceTest, BridgeCheckpointLeavesAFiringPlayerTimeToFightBack)
{
    constexpr float kTimeToFightBack = 8.f;
    start(5);
    level->transform().Find("WaveManager/ZombieSpawner")->gameObject()->SetActive(false);  // soldiers only
    frames(30);
    Weapon* gun = gunInHand();
    ASSERT_NE(gun, nullptr);
    player->transform().setPosition({2.f, player->transform().position().y, 9.f});
    const Figures f = run([&](int frame) {
        if (frame % 30 != 0) return;
        gun->FillAmmo();
        gun->Fire();
    });
    std::printf("mission 5, at the barricade firing: first damage %.1f s by %s (in view %.1f s before), died at %.1f s\n",
                f.firstDamage, f.firstAttacker.c_str(), f.attackerSeen, f.death);
    ASSERT_GE(f.firstDamage, 0.f) << "nobody shot at the player";
    const float end = f.death >= 0.f ? f.death : kLongestRun;
    EXPECT_GE(end - f.firstDamage, kTimeToFightBack) << "the checkpoint killed the player too fast";
    EXPECT_GE(f.attackerSeen, kSeenBeforeDamage) << "the first round came from " << f.firstAttacker << ", out of view";
}

} // namespace
} // namespace gw::test
