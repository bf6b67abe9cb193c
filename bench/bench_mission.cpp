// A headless frame of the real mission: Mission.json with mission 1's level, the HUD updating
// every frame (clock, ammunition, health), and 60 living zombies walking at the player from
// the level's spawn points (crowd steering at its 20 Hz rate). Everything but drawing.
// The player wears armor so the mission does not end; zombies that reach the player are
// put back on their spawn point, so all 60 keep walking.
//   ./build/bench/bench_mission
#include "app/RegisterTypes.h"
#include "enemies/AI_For_Zombie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsService.h"
#include "game_state/PlayerPref.h"
#include "support/ZombieHerd.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace gw {
namespace {

constexpr int kZombies = 60;

struct MissionField {
    Engine engine;
    Ref<GameObject> player;
    std::vector<Ref<AI_For_Zombie>> zombies;
    std::vector<glm::vec3> spawns;

    MissionField() {
        Log::setLevel(LogLevel::Error);
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine.classes());
        engine.service<PrefsService>();
        engine.service<Navigation>();
        std::string error;
        if (!engine.scenes().loadNow("Mission", &error)) return;
        engine.runFrames(10);  // the level is built and the mission running
        player = GameObject::Find("FPS Player");
        if (Ref<GameObject> level = GameObject::Find("Level1"))
            if (Transform* spawner = level->transform().Find("WaveManager/ZombieSpawner")) spawner->gameObject()->SetActive(false);
        Ref<GameObject> points = GameObject::Find("SpawnPoints");
        for (std::size_t i = 0; points && i < points->childCount(); ++i)
            spawns.push_back(points->child(i)->transform().position());
        for (int i = 0; i < kZombies && !spawns.empty(); ++i) {
            const glm::vec3 at = spawns[static_cast<std::size_t>(i) % spawns.size()] +
                                 glm::vec3(static_cast<float>(i % 5) - 2.f, 0.f, static_cast<float>(i / 5 % 3) - 1.f);
            Ref<GameObject> z = Instantiate(TemplateRef{i % 2 ? "zombie_runner" : "zombie_walker"}, at, glm::quat(1, 0, 0, 0));
            if (!z) continue;
            zombies.push_back(z->GetComponent<AI_For_Zombie>());
            zombies.back()->Target_ = player;
        }
        engine.frame();
    }

    bool ready() const { return player && zombies.size() == kZombies; }
};

void BM_MissionFrame60Zombies(benchmark::State& state) {
    MissionField f;
    if (!f.ready()) {
        state.SkipWithError("the mission scene or its zombies could not be made");
        return;
    }
    bench::timeFrames(state, f.engine, [&f] { bench::keepZombiesWalking(f.zombies, f.spawns, *f.player); });
    state.counters["living_walking"] = bench::walkingZombies(f.zombies);
    state.counters["live_components"] = static_cast<double>(f.engine.liveComponentCount());
}
BENCHMARK(BM_MissionFrame60Zombies)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
