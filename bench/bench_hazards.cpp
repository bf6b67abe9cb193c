// A headless mission frame with the hazards of the mines-and-snowmen missions: 40 pulsing
// mines around a player who walks a circle through them, and 20 snowmen watching a moving
// car under one camera. Measures the whole engine frame (the hazards' updates, their tweens,
// the snowmen's on-screen tests, animation and trigger bookkeeping).
//   ./build/bench/bench_hazards
#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game_state/PlayerPref.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace gw {
namespace {

constexpr int kMines = 40;
constexpr int kSnowmen = 20;

nlohmann::json field() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}});
    objects.push_back({{"name", "FPS Player"}});
    objects.push_back({{"name", "Car"}});
    for (int i = 0; i < kMines; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kMines;
        objects.push_back({{"name", "Mine" + std::to_string(i)},
                           {"transform", {{"position", {30 * std::cos(a), 0, 30 * std::sin(a)}}}},
                           {"components", {{{"type", "MeshRenderer"}, {"shape", "cylinder"}}, {{"type", "MineLight"}}}}});
    }
    for (int i = 0; i < kSnowmen; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSnowmen;
        objects.push_back(
            {{"name", "Snowman" + std::to_string(i)},
             {"transform", {{"position", {50 * std::cos(a), 0, 50 * std::sin(a)}}}},
             {"components", {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1.5}},
                             {{"type", "snowman"}, {"targetObj", "@/Car"}, {"exploderObj", "#fps_explosion"}}}},
             {"children", {{{"name", "Body"},
                            {"components", {{{"type", "MeshRenderer"}, {"shape", "sphere"}},
                                            {{"type", "Animator"}, {"stateSet", "snowman"}}}}}}}});
    }
    return {{"objects", objects}};
}

void BM_HazardFieldFrame(benchmark::State& state) {
    Log::setLevel(LogLevel::Error);
    PlayerPref::ResetToInitialValues();
    Engine engine;
    registerGameTypes(engine.classes());
    std::string error;
    if (!engine.scenes().loadFromJson(field(), "Hazards", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject* player = GameObject::Find("FPS Player").get();
    GameObject* car = GameObject::Find("Car").get();
    GameObject* camera = GameObject::Find("Main Camera").get();
    float t = 0.f;
    for (auto _ : state) {
        t += 1.f / 60.f;
        player->transform().setPosition({30 * std::cos(t * 0.3f), 1, 30 * std::sin(t * 0.3f)});
        car->transform().setPosition({45 * std::cos(t * 0.2f), 0, 45 * std::sin(t * 0.2f)});
        camera->transform().setEulerAngles({0, std::fmod(t * 40.f, 360.f), 0});
        PlayerPref::isMinesTextShow = false;  // every frame measures a notice check
        engine.frame();
    }
}
BENCHMARK(BM_HazardFieldFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
