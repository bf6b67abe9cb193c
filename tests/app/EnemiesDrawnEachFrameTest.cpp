// Missions played headless, collecting each frame's draw list as the window would (nothing is
// rendered): every living enemy has a visible body in the list on every frame, from the
// moment it appears until it dies.
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneCollector.h"
#include "enemies/AI_For_Zombie.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/NpcDamage.h"
#include "mission/LevelZombieInfo.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace gw::test {
namespace {

class EnemiesDrawnEachFrameTest : public EngineTest {
protected:
    // What the menu's loader does for mission n, then the mission scene with its intro skipped.
    void start(int mission) {
        startMissionFromMenu(mission);
        if (HasFatalFailure()) return;
        GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>()->skipFlyCamera();
    }

    struct Enemy {
        const GameObject* object;
        std::string name;
    };
    // Zombies and the kit's NPCs (soldiers, ghouls) still alive and in the world.
    static std::vector<Enemy> livingEnemies() {
        std::vector<Enemy> out;
        for (const Ref<GameObject>& root : GameObject::FindGameObjectsWithTag("Enemy")) {
            if (!root || !root->activeInHierarchy()) continue;
            if (auto z = root->GetComponent<AI_For_Zombie>(); z && !z->Is_zombie_kill) out.push_back({root.get(), root->name()});
            if (auto n = root->GetComponent<NpcDamage>(); n && n->hitPoints > 0.f) out.push_back({root.get(), root->name()});
        }
        return out;
    }

    // A visible mesh of the queue stands within the enemy's outline (1 m around its feet, up
    // to 2.3 m), on a layer one of the cameras draws.
    static bool bodyDrawn(const GameObject& enemy, const RenderQueue& queue, const std::vector<CameraView>& cameras) {
        const glm::vec3 feet = enemy.transform().position();
        std::uint32_t seen = 0;
        for (const CameraView& c : cameras) seen |= c.cullingMask;
        for (const MeshInstance& m : queue.meshes) {
            if (m.color.a <= 0.05f || (seen & (1u << m.layer)) == 0) continue;
            const glm::vec3 at(m.model[3]);
            const glm::vec2 across(at.x - feet.x, at.z - feet.z);
            if (glm::dot(across, across) <= 1.0f && at.y >= feet.y - 0.2f && at.y <= feet.y + 2.3f) return true;
        }
        return false;
    }

    // Plays `seconds` of the mission with the player kept alive; returns the distinct enemies seen.
    int playAndCheck(float seconds) {
        SceneCollector collector(engine);
        RenderQueue queue;
        std::vector<CameraView> cameras;
        std::set<const GameObject*> seen;
        int failures = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            frames(1);
            if (GameObject* p = object("FPS Player")) {
                if (auto player = p->GetComponent<FpsPlayer>()) player->hitPoints = player->maxHitPoints;
            }
            Environment env;
            collector.collect(queue, cameras, env, 16.0f / 9.0f);
            EXPECT_FALSE(cameras.empty()) << "frame " << frame;
            for (const Enemy& e : livingEnemies()) {
                seen.insert(e.object);
                if (!bodyDrawn(*e.object, queue, cameras) && ++failures <= 5)
                    ADD_FAILURE() << "frame " << frame << ": " << e.name << " is alive but nothing of it is drawn";
            }
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(EnemiesDrawnEachFrameTest, MissionOneZombiesAreDrawnFromSpawnToDeath) {
    start(1);
    EXPECT_GE(playAndCheck(30.f), 3);
}

TEST_F(EnemiesDrawnEachFrameTest, MissionFiveSoldiersAndZombiesAreDrawn) {
    start(5);
    EXPECT_GE(playAndCheck(20.f), 3);
}

} // namespace
} // namespace gw::test
