// A headless frame of mission 5 at its busiest: the bridge level with its eight soldiers
// (checkpoint watch and patrols, seeing and shooting at the player), 27 zombies walking at the
// player from the level's spawn points (35 kills' worth alive together), the car attack, and
// the HUD updating every frame. Everything but drawing.
// The player wears armor so the mission does not end; zombies that reach the player are put
// back on their spawn point, so all 27 keep walking.
//   ./build/bench/bench_mission5
#include "app/RegisterTypes.h"
#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsService.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/NpcDamage.h"
#include "mission/LevelZombieInfo.h"
#include "support/ZombieHerd.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace gw {
namespace {

constexpr int kKills = 35;

struct BridgeField {
    Engine engine;
    Ref<GameObject> player;
    GameObject* level = nullptr;
    std::vector<Ref<AI_For_Zombie>> zombies;
    std::vector<Ref<NpcDamage>> soldiers;
    std::vector<glm::vec3> spawns;
    bool hasCar = false;

    BridgeField() {
        Log::setLevel(LogLevel::Error);
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine.classes());
        engine.service<PrefsService>();
        engine.service<Navigation>();
        PlayerPref::MissionNo = PlayerPref::LevelNo = 5;
        PlayerPref::TotalEnemy = kKills;
        PlayerPref::IsComeFromMenu = true;
        std::string error;
        if (!engine.scenes().loadNow("Mission", &error)) return;
        engine.runFrames(2);
        Ref<GameObject> manager = GameObject::Find("GP_Manager");
        if (!manager) return;
        LevelZombieInfo* builder = manager->GetComponent<LevelZombieInfo>().get();
        if (!builder || !builder->level()) return;
        level = builder->level();
        builder->skipFlyCamera();  // the soldiers and the car wake
        engine.runFrames(10);
        PlayerPref::IsPickArmor = true;  // armor: the player takes no damage, the mission goes on
        player = GameObject::Find("FPS Player");
        if (Transform* spawner = level->transform().Find("WaveManager/ZombieSpawner")) spawner->gameObject()->SetActive(false);
        for (const Ref<NpcDamage>& s : level->GetComponentsInChildren<NpcDamage>()) soldiers.push_back(s);
        hasCar = level->transform().Find("WaveManager/AttackCar") != nullptr;
        if (Transform* t = level->transform().Find("SpawnPoints")) {
            GameObject* points = t->gameObject();
            for (std::size_t i = 0; i < points->childCount(); ++i) spawns.push_back(points->child(i)->transform().position());
        }
        const int zombieCount = kKills - static_cast<int>(soldiers.size());
        for (int i = 0; i < zombieCount && !spawns.empty(); ++i) {
            const glm::vec3 at = spawns[static_cast<std::size_t>(i) % spawns.size()] +
                                 glm::vec3(static_cast<float>(i / 10 % 3) - 1.f, 0.f, 0.f);
            Ref<GameObject> z = Instantiate(TemplateRef{i % 2 ? "zombie_runner" : "zombie_walker"}, at, glm::quat(1, 0, 0, 0));
            if (!z) continue;
            zombies.push_back(z->GetComponent<AI_For_Zombie>());
            zombies.back()->Target_ = player;
        }
        engine.frame();
    }

    bool ready() const {
        return player && level && soldiers.size() == 8 && static_cast<int>(zombies.size() + soldiers.size()) == kKills;
    }

    int livingSoldiers() const {
        return static_cast<int>(
            std::count_if(soldiers.begin(), soldiers.end(), [](const Ref<NpcDamage>& s) { return s && !s->dead(); }));
    }
};

void BM_Mission5Frame(benchmark::State& state) {
    BridgeField f;
    if (!f.ready()) {
        state.SkipWithError("mission 5's level, its soldiers or its zombies could not be made");
        return;
    }
    bench::timeFrames(state, f.engine, [&f] { bench::keepZombiesWalking(f.zombies, f.spawns, *f.player); });
    state.counters["zombies_walking"] = bench::walkingZombies(f.zombies);
    state.counters["soldiers_alive"] = f.livingSoldiers();
    state.counters["car"] = f.hasCar ? 1 : 0;
    state.counters["live_components"] = static_cast<double>(f.engine.liveComponentCount());
}
BENCHMARK(BM_Mission5Frame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
