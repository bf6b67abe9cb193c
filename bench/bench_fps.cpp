// Character kit costs.
//   ./build/bench/bench_fps
// BM_KitFrame: the kit's own work in one frame of play — the player moving and looking, the
//   weapon set reading the controls, the weapon in hand reporting its rounds, and 100 NPC
//   damage components taking a hit each (target: at most 0.1 ms).
// BM_NpcHits100: the 100 hits of that frame alone.
// BM_EngineFrameWithKit: the same scene run through a whole engine frame, for scale.
// BM_HitscanShot500: one hitscan round through a level of 500 colliders.
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/DescribeHooks.h"
#include "game_state/hooks/MissionHooks.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "app/RegisterTypes.h"
#include "kits/fps/MouseLook.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/fps/ShotDispatch.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gw {
namespace {

// Measures the character kit in a small scene built from JSON, with parts of the kit called
// directly or inside a whole engine frame. BenchMission and BenchNpc supply the mission and NPC
// interfaces with almost no work behind them, so the figures show the kit's cost and not game
// logic. KitScene registers the types, loads the scene and looks up the objects once; each
// benchmark makes its own KitScene and then calls through the pointers it keeps. The hitscan
// benchmark uses the same scene with one NPC and a field of pillars.
class BenchMission : public Component, public MissionHooks {
    GW_COMPONENT(BenchMission, Component)
public:
    static void describe(TypeBuilder<BenchMission>& t) { describeMissionHooks(t); }
    // Each hook only adds one here, so a call costs the virtual dispatch and little more.
    int calls = 0;
    void Health(float) override { ++calls; }
    void StartArmor() override { ++calls; }
    void GameOver() override { ++calls; }
    void Ammo() override { ++calls; }
    void Zoom_in1() override { ++calls; }
    void Zoom_out() override { ++calls; }
    void CrossHairShow() override { ++calls; }
    void CrossHairHide() override { ++calls; }
    void usegarnade() override { ++calls; }
    void KillEnemy() override { ++calls; }
    void SaveTotalHeadShoot(const std::string&) override { ++calls; }
    void healthTextanimate() override { ++calls; }
    void magzinefullanimation() override { ++calls; }
};
GW_REGISTER_COMPONENT(BenchMission)

class BenchNpc : public Component, public NpcController, public NpcControllerFields {
    GW_COMPONENT(BenchNpc, Component)
public:
    static void describe(TypeBuilder<BenchNpc>& t) { describeNpcController(t); }
    NpcControllerFields& fields() override { return *this; }
    const NpcControllerFields& fields() const override { return *this; }
    Component& controllerComponent() override { return *this; }
    void SpawnNPC() override {}
    void GoToPosition(glm::vec3, bool) override {}
    void CommandNPC() override {}
};
GW_REGISTER_COMPONENT(BenchNpc)

nlohmann::json playerRig() {
    // The "@./" references name objects below the one that holds the component, so renaming a
    // child means changing its reference too. The benchmarks also find "FPS Camera" and "Weapons"
    // by name. The first two weapon slots are null; the two guns sit in slots 2 and 3, while their
    // gunIndex values are 0 and 1.
    return nlohmann::json::parse(R"({"name": "FPS Player", "layer": 8, "transform": {"position": [0, 0.95, 0]},
      "components": [{"type": "CharacterController", "radius": 0.4, "height": 1.8},
                     {"type": "PlayerMovement", "cameraObj": "@./FPS Camera"}, {"type": "FpsPlayer"}, {"type": "WeaponEffects"}],
      "children": [{"name": "FPS Camera", "layer": 8, "transform": {"position": [0, 0.7, 0]},
        "components": [{"type": "MouseLook"}],
        "children": [{"name": "Main Camera", "components": [{"type": "CameraControl"}, {"type": "AimingView"}],
          "children": [{"name": "Weapons",
            "components": [{"type": "WeaponSet", "weapons": [null, null, "@./M1911", "@./M4"]}],
            "children": [{"name": "M1911", "components": [{"type": "Weapon", "stats": "M1911", "gunIndex": 0}]},
                         {"name": "M4", "components": [{"type": "Weapon", "stats": "M4", "gunIndex": 1}]}]}]}]}]})");
}

// The scene shared by the benchmarks, made anew for each one. npcCount sets how many damage
// targets it has and colliders how many pillars; either group can be zero.
struct KitScene {
    explicit KitScene(int npcCount, int colliders) {
        Log::setLevel(LogLevel::Warning);
        PlayerPref::ResetToInitialValues();
        // Set after the reset, so that these choices are the ones in force when the scene loads.
        // They equal the gunIndex values of the M4 and the M1911 in the rig.
        PlayerPref::primarygun = 1;
        PlayerPref::secondarygun = 0;
        registerGameTypes(engine.classes());
        // The bench types are added before the load because the scene below names them as
        // component types.
        engine.classes().add<BenchMission>();
        engine.classes().add<BenchNpc>();
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back({{"name", "GP_Manager"}, {"components", {{{"type", "BenchMission"}}}}});
        objects.push_back({{"name", "NPC Manager"}, {"components", {{{"type", "NpcRegistry"}}}}});
        objects.push_back({{"name", "Floor"}, {"transform", {{"position", {0, -0.5, 0}}}},
                           {"components", {{{"type", "BoxCollider"}, {"size", {400, 1, 400}}}}}});
        objects.push_back(playerRig());
        // Ten NPCs to a row, 3 units apart: i = 37 stands at x = 7 * 3 - 15 = 6, z = 20 + 3 * 3 =
        // 29. The huge hit points let them take one-point hits over and over without running out
        // during a benchmark.
        for (int i = 0; i < npcCount; ++i)
            objects.push_back({{"name", "Npc" + std::to_string(i)}, {"layer", 13},
                               {"transform", {{"position", {(i % 10) * 3 - 15, 1, 20 + (i / 10) * 3}}}},
                               {"components", {{{"type", "BenchNpc"}, {"factionNum", 2}},
                                               {{"type", "NpcDamage"}, {"hitPoints", 1e9}},
                                               {{"type", "BoxCollider"}}}}});
        // Pillars on a 25 × 20 grid ahead of the player, the line of fire passing between them.
        for (int i = 0; i < colliders; ++i)
            objects.push_back({{"name", "Pillar" + std::to_string(i)},
                               {"transform", {{"position", {(i % 25) * 2.0 - 24.5, 1.5, 5 + (i / 25) * 2.0}}}},
                               {"components", {{{"type", "BoxCollider"}, {"size", {0.5, 3, 0.5}}}}}});
        std::string error;
        engine.scenes().createEmptyScene("Bench");
        if (!engine.scenes().loadFromJson({{"objects", objects}}, "Bench", &error)) Log::error("bench scene: {}", error);
        // These frames let the loaded scene start up before its parts are looked up, and keep that
        // work out of the timed loops.
        engine.runFrames(3);
        player = GameObject::Find("FPS Player").get();
        for (int i = 0; i < npcCount; ++i)
            npcs.push_back(GameObject::Find("Npc" + std::to_string(i))->GetComponent<NpcDamage>().get());
    }
    // Owns the scene that player and npcs point into, so those plain pointers must not outlive it.
    Engine engine;
    GameObject* player = nullptr;
    // Filled in name order, Npc0 first, so that the loops reach each component without a search.
    std::vector<NpcDamage*> npcs;
};

// Calls the kit's methods directly and never runs engine.frame() in the loop, so updates and
// physics steps of the rest of the scene are not in the figure. The components are looked up
// beforehand for the same reason.
void BM_KitFrame(benchmark::State& state) {
    KitScene s(100, 0);
    auto* move = s.player->GetComponent<PlayerMovement>().get();
    auto* look = GameObject::Find("FPS Camera")->GetComponent<MouseLook>().get();
    auto* set = GameObject::Find("Weapons")->GetComponent<WeaponSet>().get();
    Weapon* weapon = set->current();
    // A fixed step handed to Step, so the movement per iteration doesn't depend on how fast the
    // loop runs.
    const float dt = 1.f / 60.f;
    for (auto _ : state) {
        move->Step({0.3f, 1.f}, true, false, false, false, 0.f, dt);
        look->Look({1.f, 0.f});
        weapon->ReportAmmo();
        for (NpcDamage* npc : s.npcs) npc->hit(1.f, s.player);
    }
    state.counters["npcs"] = static_cast<double>(s.npcs.size());
}
BENCHMARK(BM_KitFrame)->Unit(benchmark::kMicrosecond);

// The 100 NPC hits alone.
void BM_NpcHits100(benchmark::State& state) {
    KitScene s(100, 0);
    for (auto _ : state)
        for (NpcDamage* npc : s.npcs) npc->hit(1.f, s.player);
}
BENCHMARK(BM_NpcHits100)->Unit(benchmark::kMicrosecond);

// Makes the same hits as BM_NpcHits100 and then runs a frame, so the difference between the two
// figures is roughly the frame itself.
void BM_EngineFrameWithKit(benchmark::State& state) {
    KitScene s(100, 0);
    for (auto _ : state) {
        for (NpcDamage* npc : s.npcs) npc->hit(1.f, s.player);
        s.engine.frame();
    }
}
BENCHMARK(BM_EngineFrameWithKit)->Unit(benchmark::kMicrosecond);

// 500 pillars in rows of 25 make 20 rows, from z = 5 to z = 43. The single NPC is moved behind the
// last row, so a shot has to pass the whole field to reach it.
void BM_HitscanShot500(benchmark::State& state) {
    KitScene s(1, 500);
    Shot shot;
    // At x = 0 the ray runs between the columns centred at -0.5 and 1.5. Pillars are 0.5 wide, so
    // the open lane is from -0.25 to 1.25; changing the column spacing or offset can block it.
    shot.origin = {0.f, 1.5f, 0.f};
    shot.direction = {0.f, 0.f, 1.f};  // down the free lane between pillar columns, to the NPC
    // Must exceed the 60 units to the NPC.
    shot.range = 200.f;
    shot.damage = 1.f;
    shot.attacker = s.player;
    shot.mask = shots::defaultPlayerMask();
    GameObject* npc = s.npcs.front()->gameObject();
    npc->transform().setPosition({0.f, 1.5f, 60.f});
    // One untimed frame after the move, so the engine can take up the NPC's new position before
    // the first shot.
    s.engine.frame();
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += shots::fire(shot, &hit) ? 1 : 0;
        // Keeps the compiler from dropping the hit data, which nothing else reads.
        benchmark::DoNotOptimize(hit);
    }
    // The share of shots for which fire() returned true: 1 means that none missed.
    state.counters["hit"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitscanShot500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
