#pragma once
// A headless mission stand-in for the zombie tests: a 40 x 40 m floor with its navigation
// mesh, "GP_Manager" carrying a mission manager stand-in that records what it is told, the
// kit's player on "FPS Player", and a plain object "PlayerTarget" the zombies walk to.

#include "support/TestEngine.h"

#include "engine/core/Component.h"
#include "game_state/hooks/MissionHooks.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace gw {

class AI_For_Zombie;
class FpsPlayer;

// Records the mission manager calls a zombie makes, with the kill counter seen at each.
class MissionStandIn : public Component, public MissionHooks {
    GW_COMPONENT(MissionStandIn, Component)
public:
    static void describe(TypeBuilder<MissionStandIn>& t);

    std::vector<int> killCounterAtKill;  // PlayerPref::KillEnemy when KillEnemy() came
    std::vector<std::string> shotTypes;
    std::vector<float> healthReports;

    void Health(float health) override { healthReports.push_back(health); }
    void StartArmor() override {}
    void GameOver() override {}
    void Ammo() override {}
    void Zoom_in1() override {}
    void Zoom_out() override {}
    void CrossHairShow() override {}
    void CrossHairHide() override {}
    void usegarnade() override {}
    void KillEnemy() override;
    void SaveTotalHeadShoot(const std::string& shotType) override { shotTypes.push_back(shotType); }
    void healthTextanimate() override {}
    void magzinefullanimation() override {}
};

namespace test {

class ZombieScene : public EngineTest {
protected:
    ZombieScene();

    // A zombie copied from `templ` at `at`, walking to PlayerTarget; it starts next frame.
    Ref<AI_For_Zombie> spawnZombie(glm::vec3 at, const std::string& templ = "zombie_walker");
    // Times a clip has been started since the test began.
    int played(const std::string& clip);

    MissionStandIn* manager = nullptr;
    FpsPlayer* player = nullptr;
    GameObject* target = nullptr;
};

} // namespace test
} // namespace gw
