#pragma once
// Small stand-ins for the game's side of the character kit's hooks, and a test level with the
// player rig, a mission manager stand-in and a floor. Each stand-in counts what it was told.

#include "engine/core/Component.h"
#include "game_state/hooks/BarrelGeneratorHooks.h"
#include "game_state/hooks/BlastDamageHooks.h"
#include "game_state/hooks/BomberHooks.h"
#include "game_state/hooks/ComputerHooks.h"
#include "game_state/hooks/HeadShotHooks.h"
#include "game_state/hooks/HostageHooks.h"
#include "game_state/hooks/MissionHooks.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "game_state/hooks/ZombieHooks.h"
#include "support/TestEngine.h"

#include <map>
#include <string>
#include <vector>

namespace gw::test {

class FakeMission : public Component, public MissionHooks {
    GW_COMPONENT(FakeMission, Component)
public:
    static void describe(TypeBuilder<FakeMission>& t);
    std::map<std::string, int> calls;
    std::vector<float> healths;
    std::vector<std::string> shotTypes;
    std::vector<int> bulletLeftSeen;
    int count(const std::string& op) const { auto it = calls.find(op); return it == calls.end() ? 0 : it->second; }

    void Health(float health) override { ++calls["Health"]; healths.push_back(health); }
    void StartArmor() override { ++calls["StartArmor"]; }
    void GameOver() override { ++calls["GameOver"]; }
    void Ammo() override;
    void Zoom_in1() override { ++calls["Zoom_in1"]; }
    void Zoom_out() override { ++calls["Zoom_out"]; }
    void CrossHairShow() override { ++calls["CrossHairShow"]; }
    void CrossHairHide() override { ++calls["CrossHairHide"]; }
    void usegarnade() override;
    void KillEnemy() override { ++calls["KillEnemy"]; }
    void SaveTotalHeadShoot(const std::string& shotType) override { ++calls["SaveTotalHeadShoot"]; shotTypes.push_back(shotType); }
    void healthTextanimate() override { ++calls["healthTextanimate"]; }
    void magzinefullanimation() override { ++calls["magzinefullanimation"]; }
};

class FakeZombie : public Component, public ZombieHooks {
    GW_COMPONENT(FakeZombie, Component)
public:
    static void describe(TypeBuilder<FakeZombie>& t);
    std::vector<float> damage;
    void ApplyDemange(float demage) override { damage.push_back(demage); }
};

class FakeHead : public Component, public HeadShotHooks {
    GW_COMPONENT(FakeHead, Component)
public:
    static void describe(TypeBuilder<FakeHead>& t);
    std::vector<float> damage;
    void HeadShotf(float demange) override { damage.push_back(demange); }
};

class FakeSample : public Component, public BlastDamageHooks {
    GW_COMPONENT(FakeSample, Component)
public:
    static void describe(TypeBuilder<FakeSample>& t);
    std::vector<float> damage;
    void applyDamage(float demageamount) override { damage.push_back(demageamount); }
};

class FakeHostage : public Component, public HostageHooks {
    GW_COMPONENT(FakeHostage, Component)
public:
    static void describe(TypeBuilder<FakeHostage>& t);
    int died = 0;
    int rescued = 0;
    void Die() override { ++died; }
    void Rescue_hostage() override { ++rescued; }
};

class FakeComputer : public Component, public ComputerHooks {
    GW_COMPONENT(FakeComputer, Component)
public:
    static void describe(TypeBuilder<FakeComputer>& t);
    int fired = 0;
    void FireAtComputer() override { ++fired; }
};

class FakeBomber : public Component, public BomberHooks {
    GW_COMPONENT(FakeBomber, Component)
public:
    static void describe(TypeBuilder<FakeBomber>& t);
    int attacks = 0;
    void Attack() override { ++attacks; }
};

class FakeGenerator : public Component, public BarrelGeneratorHooks {
    GW_COMPONENT(FakeGenerator, Component)
public:
    static void describe(TypeBuilder<FakeGenerator>& t);
    int requests = 0;
    void GenerateBarrelaftersometime() override { ++requests; }
};

// An NPC controller that only records; it adds itself to the registry like the game's does.
class FakeNpc : public Component, public NpcController, public NpcControllerFields {
    GW_COMPONENT(FakeNpc, Component)
public:
    static void describe(TypeBuilder<FakeNpc>& t);
    int spawnCalls = 0;
    int commands = 0;
    bool spawnedWhenSpawnCalled = false;
    NpcControllerFields& fields() override { return *this; }
    const NpcControllerFields& fields() const override { return *this; }
    Component& controllerComponent() override { return *this; }
    void SpawnNPC() override { ++spawnCalls; spawnedWhenSpawnCalled = spawned; }
    void GoToPosition(glm::vec3, bool) override {}
    void CommandNPC() override { ++commands; }

protected:
    void Start() override;
};

void registerStandIns(ClassDB& classes);

// A level: "GP_Manager" (FakeMission), "NPC Manager", a floor, and the player rig at the
// origin looking along +z: "FPS Player" > "FPS Camera" > "Main Camera" > "Weapon Camera" >
// "Weapons" with the guns M1911 (weapon 2), M4 (3) and Sniper (8).
class FpsLevelTest : public EngineTest {
protected:
    FpsLevelTest();
    // Loads the level; `extraObjects` are JSON objects appended to the scene's list.
    void loadLevel(const std::string& extraObjects = "");
    FakeMission& mission();
    // A box collider of 1 m on `layer` at `position`, with no other components.
    GameObject* box(const std::string& name, int layer, glm::vec3 position, glm::vec3 size = glm::vec3(1.f));
    // Eye of the player's aim ("Main Camera").
    glm::vec3 eye();
};

} // namespace gw::test
