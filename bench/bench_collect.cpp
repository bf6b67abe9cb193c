// The draw list of a mission frame, as the window builds it before drawing (no GL): Mission.json
// with mission 1's level and 60 zombies, each with its body of primitive parts, posed by its
// animator state. What the collection costs per frame and how many shapes it hands over.
//   ./build/bench/bench_collect
#include "app/RegisterTypes.h"
#include "enemies/AI_For_Zombie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneCollector.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsService.h"
#include "game_state/PlayerPref.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace gw {
namespace {

constexpr int kZombies = 60;

void BM_CollectMissionFrame60Zombies(benchmark::State& state) {
    Log::setLevel(LogLevel::Error);
    PlayerPref::ResetToInitialValues();
    Engine engine;
    registerGameTypes(engine.classes());
    engine.service<PrefsService>();
    engine.service<Navigation>();
    std::string error;
    if (!engine.scenes().loadNow("Mission", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.runFrames(10);
    Ref<GameObject> player = GameObject::Find("FPS Player");
    Ref<GameObject> points = GameObject::Find("SpawnPoints");
    if (!player || !points || points->childCount() == 0) {
        state.SkipWithError("mission 1 has no player or spawn points");
        return;
    }
    PlayerPref::IsPickArmor = true;  // the mission goes on
    for (int i = 0; i < kZombies; ++i) {
        const glm::vec3 at = points->child(static_cast<std::size_t>(i) % points->childCount())->transform().position() +
                             glm::vec3(static_cast<float>(i % 5) - 2.f, 0.f, static_cast<float>(i / 5 % 3) - 1.f);
        Ref<GameObject> z = Instantiate(TemplateRef{i % 2 ? "zombie_runner" : "zombie_walker"}, at, glm::quat(1, 0, 0, 0));
        if (z) z->GetComponent<AI_For_Zombie>()->Target_ = player;
    }
    engine.runFrames(30);  // walking: every body posed
    SceneCollector collector(engine);
    RenderQueue queue;
    std::vector<CameraView> cameras;
    for (auto _ : state) {
        Environment env;
        collector.collect(queue, cameras, env, 16.0f / 9.0f);
        benchmark::DoNotOptimize(queue.meshes.data());
    }
    state.counters["meshes"] = static_cast<double>(queue.meshes.size());
    state.counters["cameras"] = static_cast<double>(cameras.size());
}
BENCHMARK(BM_CollectMissionFrame60Zombies)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
