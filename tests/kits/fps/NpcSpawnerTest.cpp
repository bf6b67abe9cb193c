/*
 * Follows enemy waves from an inactive WaveManger object to the copies its spawner makes.
 * Switching the object on starts the spawning, each copy gets the spawner's patrol settings and
 * joins the registry, and static counters in PlayerPref limit the total. Those counters and the
 * stored preferences are shared state, so each test sets the ones it needs before it starts.
 */
#include "kits/fps/NpcSpawner.h"

#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/NpcRegistry.h"
#include "kits/fps/WaveManager.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

const char* kWaves = R"(
  {"name": "Route", "components": [{"type": "WaypointGroup"}],
   "children": [{"name": "W1", "transform": {"position": [1, 0, 1]}}, {"name": "W2", "transform": {"position": [2, 0, 2]}}]},
  {"name": "NpcOriginal", "active": false, "components": [{"type": "FakeNpc", "factionNum": 2}]},
  {"name": "WaveManger", "active": false, "components": [{"type": "WaveManager"}],
   "children": [
     {"name": "Spawner", "components": [{"type": "NpcSpawner", "npcObjects": ["@/NpcOriginal"],
        "spawnPoints": ["@/Route/W1", "@/Route/W2"], "spawnInterval": 2, "huntPlayer": false,
        "waypointGroup": "@/Route", "firstWaypoint": 2, "walkOnPatrol": false, "standWatch": true}]}]}
)";

class NpcSpawnerTest : public FpsLevelTest {
protected:
    // Collects the copies through the registry, in the order they joined, which the spawn point
    // checks below depend on. The original is inactive and not registered.
    std::vector<FakeNpc*> spawned() {
        std::vector<FakeNpc*> out;
        for (const Ref<NpcController>& r : object("NPC Manager")->GetComponent<NpcRegistry>()->Npcs)
            if (auto* n = dynamic_cast<FakeNpc*>(r.get())) out.push_back(n);
        return out;
    }
};

TEST_F(NpcSpawnerTest, WavesStartWhenSwitchedOnAndStopOneShortOfTheKillTarget) {
    // The key must keep this spelling, since the wave manager's endless value is read from it.
    Prefs::SetInt("endlsess", 1);
    Prefs::SetInt("sound", 0);
    PlayerPref::TotalEnemy = 4;
    PlayerPref::Total_Enemy_Instantitale = 0;
    loadLevel(kWaves);
    frames(120);
    EXPECT_EQ(PlayerPref::Total_Enemy_Instantitale, 0) << "nothing before the intro switches the waves on";

    GameObject* waves = GameObject::Find("WaveManger").get();
    EXPECT_EQ(waves, nullptr);  // inactive objects are not found by name
    // The name search skips inactive objects, so the scene's root objects are walked instead.
    for (const auto& root : engine.scenes().activeScene()->roots())
        if (root->name() == "WaveManger") waves = root.get();
    ASSERT_NE(waves, nullptr);
    waves->SetActive(true);
    frames(1);
    WaveManager* wm = waves->GetComponent<WaveManager>().get();
    EXPECT_EQ(wm->endless, 1);
    EXPECT_FALSE(wm->soundOn);
    // The first NPC appears as soon as the waves are on, without waiting out the 2 s interval.
    EXPECT_EQ(PlayerPref::Total_Enemy_Instantitale, 1);

    // Twenty seconds would be enough for about ten spawns at 2 s each, so a count of 3 shows that
    // the limit stopped them and not the time.
    frames(60 * 20);
    EXPECT_EQ(PlayerPref::Total_Enemy_Instantitale, 3) << "TotalEnemy - 1 spawned, the last is the mission's own";
    auto npcs = spawned();
    ASSERT_EQ(npcs.size(), 3u);
    GameObject* route = object("Route");
    for (FakeNpc* n : npcs) {
        // The spawned flag has to be set before SpawnNPC is called, because a controller may read
        // it there.
        EXPECT_TRUE(n->spawnedWhenSpawnCalled);
        EXPECT_GE(n->spawnCalls, 1);
        EXPECT_FALSE(n->huntPlayer);
        EXPECT_EQ(n->waypointGroup.get(), route);
        EXPECT_EQ(n->firstWaypoint, 2);
        EXPECT_FALSE(n->walkOnPatrol);
        EXPECT_TRUE(n->standWatch);
    }
    // Spawn points are used in turn.
    EXPECT_EQ(npcs[0]->transform().position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(npcs[1]->transform().position(), glm::vec3(2, 0, 2));
    // With two spawn points the third NPC goes back to the first.
    EXPECT_EQ(npcs[2]->transform().position(), glm::vec3(1, 0, 1));
}

TEST_F(NpcSpawnerTest, TheSpawnLimitIsOneBelowTheKillTarget) {
    struct Case {
        int totalEnemy;
        int already;
        bool spawns;
    };
    // A spawn is allowed while already < totalEnemy - 1: for 10 enemies the limit is 9, so 8 still
    // allows one and 9 does not.
    for (Case c : {Case{1, 0, false}, Case{2, 0, true}, Case{2, 1, false}, Case{10, 8, true}, Case{10, 9, false}}) {
        PlayerPref::TotalEnemy = c.totalEnemy;
        PlayerPref::Total_Enemy_Instantitale = c.already;
        EXPECT_EQ(NpcSpawner::mayspawn(), c.spawns) << c.totalEnemy << " / " << c.already;
    }
}

} // namespace
} // namespace gw::test
