#pragma once
// The real mission scene, headless, with a stand-in for the character kit: tests call the
// kit's hooks on the manager directly, as the kit's player and weapon will.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"
#include "mission/LevelZombieInfo.h"
#include "mission/MissionKit.h"
#include "support/TestEngine.h"

#include <string>
#include <vector>

namespace gw::test {

struct StandInKit : MissionKit {
    std::vector<float> heals, damages;
    std::vector<glm::vec3> explosions;
    bool failedLook = false;
    bool online = false;
    bool backReleased = false;
    bool hasWeapon = true;
    WeaponRounds rounds{12, 30, 60};
    float weaponCameraFov = 0.f;
    struct Pose { glm::vec3 position{0.f}; float yaw = 0.f, minimumX = 0.f, maximumX = 0.f; } placed;
    int placements = 0;

    void healPlayer(float hp) override { heals.push_back(hp); }
    void damagePlayer(float hp) override { damages.push_back(hp); }
    void showExplosion(glm::vec3 p) override { explosions.push_back(p); }
    bool weaponInHand(WeaponRounds& out) override { out = rounds; return hasWeapon; }
    void setSpareRounds(int32_t ammo) override { rounds.ammo = ammo; }
    glm::vec3 mainCameraPosition() override { return {1.f, 2.f, 3.f}; }
    void setFailedLook(bool on) override { failedLook = on; }
    void setCameraFieldOfView(GameObject*, float degrees) override { weaponCameraFov = degrees; }
    void placePlayer(glm::vec3 p, float yaw, float lo, float hi, GameObject*) override { placed = {p, yaw, lo, hi}; ++placements; }
    bool networkReachable() override { return online; }
    bool backKeyReleased() override { return backReleased; }
};

class MissionTest : public EngineTest {
protected:
    MissionTest() { engine.service<MissionKitLink>().install(&kit); }
    ~MissionTest() override { engine.service<MissionKitLink>().install(nullptr); }

    // Loads Mission.json and runs its first frame (every Start). The level's zombie spawner
    // is held back, so long runs test the manager alone.
    void startMission(bool zombies = false)
    {
        // The tests fire the gun themselves; automatic fire would add kills of its own.
        if (!Prefs::HasKey(PrefKeys::autoshoot)) Prefs::SetInt(PrefKeys::autoshoot, 0);
        std::string error;
        ASSERT_TRUE(engine.scenes().loadNow("Mission", &error)) << error;
        if (GameObject* spawner = at("/Level1/WaveManager/ZombieSpawner"); spawner && !zombies) spawner->SetActive(false);
        frames(1);
        ASSERT_NE(manager(), nullptr);
    }

    // The HUD as play has it: the level builder switches the HUD row and the fire button on
    // when the intro ends (the intro itself is not played).
    void introOver()
    {
        GameObject::Find("GP_Manager")->GetComponent<LevelZombieInfo>()->SetEnvironment();
        ASSERT_TRUE(at("/HUD/Menu")->activeInHierarchy());
    }

    // Cuts the loaded scene's mission table to its first `count` missions.
    static void keepMissions(std::size_t count)
    {
        AllMissionInfo& t = *GameObject::Find("AllMissionInfo")->GetComponent<AllMissionInfo>();
        t.MissionName.resize(count);
        t.MissionTask.resize(count);
        t.MissionDate.resize(count);
        t.MissionLocation.resize(count);
        t.TotalKillInMission.resize(count);
    }

    GP_manager* manager() const
    {
        GameObject* o = GameObject::Find("GP_Manager").get();
        return o ? o->GetComponent<GP_manager>().get() : nullptr;
    }
    GP_manager& gp() const { return *manager(); }
    ExtraItemADs& notices() const { return *GameObject::Find("GP_Manager")->GetComponent<ExtraItemADs>(); }

    // "/Root/Child/..." from a root object of the loaded scene, inactive objects included.
    static GameObject* at(const std::string& path)
    {
        const std::size_t slash = path.find('/', 1);
        const std::string rootName = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        Scene* scene = Engine::current().scenes().activeScene();
        GameObject* root = nullptr;
        for (const auto& r : scene->roots())
            if (r->name() == rootName) root = r.get();
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform().Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static std::string textAt(const std::string& path) { return at(path)->GetComponent<Text>()->text; }
    static bool shown(const std::string& path) { return at(path)->activeInHierarchy(); }

    void kill(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++PlayerPref::KillEnemy;
            gp().KillEnemy();
        }
    }
    void seconds(double s) { engine.runSeconds(s); }

    StandInKit kit;
};

} // namespace gw::test
