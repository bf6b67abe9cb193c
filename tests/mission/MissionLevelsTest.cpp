// The levels of missions 4 and 5 built in the real mission scene with the real player rig:
// they load cleanly, their people stand on the navigation mesh, the hostage of mission 4 runs
// to safety once its guards are dead, and the zombies of mission 5 walk up to the player.
#include "support/TestEngine.h"

#include "engine/anim/Animator.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "enemies/AI_For_Zombie.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/BodyPart.h"
#include "mission/LevelZombieInfo.h"
#include "mission/objectives/Hostage.h"

#include <glm/geometric.hpp>

namespace gw::test {
namespace {

class MissionLevelTest : public EngineTest {
protected:
    // What the menu's loader does for mission n, then the mission scene and its intro skipped.
    void start(int mission)
    {
        startMissionFromMenu(mission);
        if (HasFatalFailure()) return;
        GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>()->skipFlyCamera();
        frames(30);
        level = GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>()->level();
        ASSERT_NE(level, nullptr);
    }
    GameObject* at(const std::string& path) const
    {
        Transform* t = level->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // None of the faults a level can show when it is built and woken.
    void expectACleanLog()
    {
        for (const char* fault : {"refused", "not built", "not on a navigation mesh", "waits for a free crowd slot",
                                  "no object at", "spawns nothing", "has no"})
            EXPECT_FALSE(engine.log().containsFragment(fault)) << fault;
    }
    // Every navigation agent under `root` stands on the mesh.
    static void expectAgentsOnTheMesh(GameObject& root)
    {
        for (const Ref<NavMeshAgent>& a : root.GetComponentsInChildren<NavMeshAgent>(true))
            if (a && a->gameObject()->activeInHierarchy()) {
                EXPECT_TRUE(a->isOnNavMesh()) << a->gameObject()->name();
            }
    }
    glm::vec3 playerAt() const { return GameObject::Find("FPS Player")->transform().position(); }
    template <class F>
    bool runUntil(F done, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    GameObject* level = nullptr;
};

TEST_F(MissionLevelTest, HarbourTheHostageRunsToSafetyWhenItsFourGuardsAreDead)
{
    start(4);
    expectACleanLog();
    expectAgentsOnTheMesh(*level);
    GameObject* player = GameObject::Find("FPS Player").get();
    EXPECT_LT(glm::distance(playerAt(), glm::vec3(0.f, 0.f, -4.f)), 1.5f) << "the player starts at PlayerPosition";
    Hostage& hostage = *at("Hostage")->GetComponent<Hostage>();
    const glm::vec3 target = at("HostageTarget")->transform().position();
    for (const char* guard : {"Guard0", "Guard1", "Guard2"})
        at(std::string("Guards/") + guard + "/Chest")->GetComponent<BodyPart>()->Hit(200.f, player);
    frames(60);
    EXPECT_EQ(hostage.KillEnemies, 3);
    EXPECT_GT(glm::distance(hostage.transform().position(), target), 20.f) << "still held on the quay";
    at("Guards/Guard3/Head")->GetComponent<BodyPart>()->Hit(200.f, player);
    EXPECT_EQ(hostage.KillEnemies, 4);
    const auto near = [&] { return glm::distance(hostage.transform().position(), target) <= Hostage::kReachDistance; };
    EXPECT_TRUE(runUntil(near, 20.f)) << "the freed hostage runs round the containers to its target";
    frames(2);
    EXPECT_EQ(hostage.GetComponent<Animator>()->currentStateName(), "Idle");
    EXPECT_FALSE(hostage.isDead);
    EXPECT_EQ(PlayerPref::KillEnemy, 4);
}

TEST_F(MissionLevelTest, BridgeZombiesFromTheSpawnPointsReachThePlayer)
{
    start(5);
    expectACleanLog();
    expectAgentsOnTheMesh(*level);
    GameObject* points = at("SpawnPoints");
    ASSERT_NE(points, nullptr);
    // Every spawn point is 20 to 45 m from the player's start and on walkable ground.
    for (std::size_t i = 0; i < points->childCount(); ++i) {
        const glm::vec3 p = points->child(i)->transform().position();
        const float d = glm::distance(glm::vec2(p.x, p.z), glm::vec2(playerAt().x, playerAt().z));
        EXPECT_GE(d, 20.f) << points->child(i)->name();
        EXPECT_LE(d, 45.f) << points->child(i)->name();
        Ref<GameObject> z = Instantiate(TemplateRef{"zombie_walker"}, p, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(z);
        z->setName("Walker" + std::to_string(i));
        z->GetComponent<AI_For_Zombie>()->Target_ = GameObject::Find("FPS Player");
    }
    level->transform().Find("WaveManager/ZombieSpawner")->gameObject()->SetActive(false);
    frames(2);
    for (std::size_t i = 0; i < points->childCount(); ++i)
        EXPECT_TRUE(GameObject::Find("Walker" + std::to_string(i))->GetComponent<NavMeshAgent>()->isOnNavMesh()) << i;
    // Left alone, each walker strikes the player once (and is gone).
    const auto allStruck = [&] {
        for (std::size_t i = 0; i < points->childCount(); ++i)
            if (GameObject::Find("Walker" + std::to_string(i))) return false;
        return true;
    };
    for (int frame = 0; frame < 60 * 60 && !allStruck(); ++frame) {
        PlayerPref::IsPickArmor = true;  // armor wears off: the strikes and the soldiers' shots do no harm
        frames(1);
    }
    EXPECT_FALSE(PlayerPref::IsGameOver);
    for (std::size_t i = 0; i < points->childCount(); ++i)
        if (Ref<GameObject> w = GameObject::Find("Walker" + std::to_string(i))) {
            const glm::vec3 p = w->transform().position();
            ADD_FAILURE() << "walker " << i << " never reached the player; it stopped at " << p.x << ", " << p.z;
        }
}

} // namespace
} // namespace gw::test
