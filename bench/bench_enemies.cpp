// NPC controllers at scale, headless: N AI NPCs (half patrolling a route, half standing
// watch, all hostile, the player among them) plus N simple walkers that only steer their
// navigation agents; the registry on "NPC Manager" answers their closest-target searches. One iteration runs 60 s of game time (3600 frames); the counters give
// the mean and the worst frame in milliseconds, whole frame (routines, sight rays, agents).
//   ./build/bench/bench_enemies
#include "app/RegisterTypes.h"
#include "enemies/AI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneManager.h"
#include "game_state/PlayerPref.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace gw {
namespace {

using nlohmann::json;

// Builds a scene of NPCs and simple walkers on a flat floor, then plays one minute of it and times
// each frame separately. npcScene writes the scene as JSON, with either group left out on request,
// and BM_NpcMinute loads it into a new engine. Walkers get their destinations by name after the
// load, since the JSON holds none. A settling run comes before the measured frames, whose mean and
// worst times go into the counters.
json npcScene(int count, bool withAI, bool withWalkers) {
    json objects = json::array();
    // The box is 1 high and centred at y = -0.5, so its top is at y = 0, where the characters are
    // placed. It reaches 80 units each way, which leaves a margin around the grid that starts at
    // -70.
    objects.push_back(json::parse(R"({"name": "Level", "components": [{"type": "NavMeshSurface", "voxelSize": 0.4}],
        "children": [{"name": "Ground", "transform": {"position": [0, -0.5, 0]},
                      "components": [{"type": "BoxCollider", "size": [160, 1, 160]}]}]})"));
    objects.push_back(json::parse(R"({"name": "NPC Manager", "components": [{"type": "NpcRegistry"}]})"));
    objects.push_back(json::parse(R"({"name": "FPS Player", "layer": 8, "transform": {"position": [0, 0.9, 0]},
        "components": [{"type": "CharacterController", "height": 1.8, "radius": 0.4}]})"));
    // Rounding up makes side * side at least count, so each index gets its own cell: 50 characters
    // give a side of 8, with the last row part empty.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    // Column is i % side and row is i / side. With 25 characters side is 5, so i = 7 is column 2,
    // row 1: x = -70 + 56 = -14 and z = -70 + 28 = -42. The offset shifts x only, which puts a
    // walker 1.5 units beside the NPC of the same index.
    auto spot = [&](int i, float offset) {
        return json::array({-70.f + 140.f * static_cast<float>(i % side) / static_cast<float>(side) + offset, 0.f,
                            -70.f + 140.f * static_cast<float>(i / side) / static_cast<float>(side)});
    };
    for (int i = 0; i < count; ++i) {
        json ai = {{"type", "AI"}, {"factionNum", 2}, {"standWatch", i % 2 == 1}, {"walkSpeed", 1.5}};
        // Multiplying by 37 turns neighbours to different headings without random numbers, so runs
        // start alike: i = 10 gives 370 % 360 = 10 degrees.
        json npc = {{"name", "Soldier" + std::to_string(i)}, {"layer", 13},
                    {"transform", {{"position", spot(i, 0.f)}, {"rotation", {0, (i * 37) % 360, 0}}}},
                    {"components", {ai, {{"type", "NavMeshAgent"}}, {{"type", "Animator"}, {"stateSet", "npc_soldier"}},
                                    {{"type", "CapsuleCollider"}, {"center", {0, 1, 0}}}}}};
        if (withAI) objects.push_back(npc);
        json walker = {{"name", "Walker" + std::to_string(i)}, {"layer", 13},
                       {"transform", {{"position", spot(i, 1.5f)}}},
                       {"components", {{{"type", "NavMeshAgent"}, {"speed", 1.0}},
                                       {{"type", "CapsuleCollider"}, {"center", {0, 1, 0}}}}}};
        if (withWalkers) objects.push_back(walker);
    }
    return {{"objects", objects}};
}

// The engine's construction, the load and the settling frames are inside the timed iteration, so
// the benchmark's own time includes them. Only the counters are limited to the 3600 frames.
void BM_NpcMinute(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool withAI = state.range(1) & 1;
    const bool withWalkers = state.range(1) & 2;
    Log::setLevel(LogLevel::Warning);
    for (auto _ : state) {
        Engine engine;
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine.classes());
        engine.service<Navigation>();
        std::string error;
        if (!engine.scenes().loadFromJson(npcScene(count, withAI, withWalkers), "Bench", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Without walkers Find gives null and the loop does nothing. Targets lie between -60 and
        // 59 on both axes, inside the floor: i = 10 goes to x = 130 % 120 - 60 = -50, z = 290 %
        // 120 - 60 = -10.
        for (int i = 0; i < count; ++i)
            if (GameObject* w = GameObject::Find("Walker" + std::to_string(i)).get())
                w->GetComponent<NavMeshAgent>()->SetDestination({static_cast<float>((i * 13) % 120 - 60), 0.f,
                                                                 static_cast<float>((i * 29) % 120 - 60)});
        engine.runFrames(60);  // settle: first spawn, first bake use
        double total = 0.0, worst = 0.0;
        const int frames = 3600;
        for (int f = 0; f < frames; ++f) {
            auto t0 = std::chrono::steady_clock::now();
            engine.frame();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            total += ms;
            worst = std::max(worst, ms);
        }
        state.counters["mean_ms"] = total / frames;
        state.counters["worst_ms"] = worst;
        // Divides by the argument, not by the characters present: with both groups in the scene, a
        // count of 25 means 50 characters.
        state.counters["mean_ms_per_npc"] = total / frames / count;
    }
}
// Second argument: 3 = controllers and walkers, 1 = controllers only, 2 = walkers only.
BENCHMARK(BM_NpcMinute)
    ->ArgsProduct({{25, 50, 100, 200, 400}, {3, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
