// A headless mission frame with 60 living zombies walking to the player across a level with
// cover: the whole engine frame (zombie updates, animation, navigation with the crowd steering
// at its 20 Hz rate and agents interpolated in between, physics, audio bookkeeping).
// Zombies that come near the player are put back on their spawn ring, so all 60 keep walking.
//   ./build/bench/bench_zombies
#include "app/RegisterTypes.h"
#include "enemies/AI_For_Zombie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneManager.h"
#include "game_state/PlayerPref.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace gw {
namespace {

constexpr int kZombies = 60;
constexpr float kRingRadius = 30.f;

// An 80 x 80 m floor with 30 boxes of cover between the spawn ring and the player.
nlohmann::json levelTemplate()
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> radius(7.f, 22.f), angle(0.f, glm::two_pi<float>()), size(1.f, 4.f),
        tall(1.f, 3.f), yaw(0.f, 90.f);
    nlohmann::json children = nlohmann::json::array();
    children.push_back({{"name", "Ground"},
                        {"transform", {{"position", {0, -0.5, 0}}}},
                        {"components", {{{"type", "BoxCollider"}, {"size", {80, 1, 80}}}}}});
    for (int i = 0; i < 30; ++i) {
        const float r = radius(rng), a = angle(rng), h = tall(rng);
        children.push_back({{"name", "Cover" + std::to_string(i)},
                            {"transform", {{"position", {r * std::cos(a), h * 0.5f, r * std::sin(a)}}, {"rotation", {0, yaw(rng), 0}}}},
                            {"components", {{{"type", "BoxCollider"}, {"size", {size(rng), h, size(rng)}}}}}});
    }
    return {{"name", "Level"}, {"components", {{{"type", "NavMeshSurface"}}}}, {"children", children}};
}

struct ZombieField {
    Engine engine;
    GameObject* target = nullptr;
    std::vector<Ref<AI_For_Zombie>> zombies;
    std::vector<glm::vec3> ring;

    ZombieField()
    {
        Log::setLevel(LogLevel::Error);
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine.classes());
        engine.service<Navigation>();
        engine.scenes().createEmptyScene("Mission");
        engine.scenes().templates().add("bench_zombie_level", levelTemplate());
        Instantiate(TemplateRef{"bench_zombie_level"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
        target = engine.scenes().createObject("PlayerTarget");
        target->wake();
        for (int i = 0; i < kZombies; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / kZombies;
            ring.push_back({kRingRadius * std::cos(a), 0, kRingRadius * std::sin(a)});
            Ref<GameObject> z = Instantiate(TemplateRef{i % 2 ? "zombie_runner" : "zombie_walker"}, ring.back(),
                                            glm::quat(1, 0, 0, 0));
            zombies.push_back(z->GetComponent<AI_For_Zombie>());
            zombies.back()->Target_ = Ref<GameObject>(target);
        }
        engine.frame();
    }

    // Zombies about to reach the player (checked every 0.5 s) go back to the ring and walk in again.
    void recycle()
    {
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            if (!zombies[i]) continue;  // struck and removed: shows in "living_walking"
            AI_For_Zombie& z = *zombies[i];
            if (z.TargetDistance > 6.f) continue;
            z.nav->Warp(ring[i]);
            z.nav->SetDestination(target->transform().position());
        }
    }

    int living() const
    {
        return static_cast<int>(std::count_if(zombies.begin(), zombies.end(), [](const Ref<AI_For_Zombie>& z) {
            return z && !z->Is_zombie_kill && z->behavior == "SeeTarget" && z->nav->hasPath();
        }));
    }
};

// One iteration is one frame. With the crowd at 20 Hz every third frame steers; the
// counter "steering_frame_us" is the mean of each such period's slowest frame.
void BM_60ZombiesWalkingFrame(benchmark::State& state)
{
    ZombieField f;
    const int framesPerStep = static_cast<int>(std::lround(NavCrowd::kDefaultStepSeconds * 60.f));
    double worst = 0, worstSum = 0;
    long periods = 0, frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f.engine.frame();
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        if (++frames % framesPerStep == 0) {
            worstSum += worst;
            worst = 0;
            ++periods;
        }
        if (frames % 30 == 0) {
            state.PauseTiming();
            f.recycle();
            state.ResumeTiming();
        }
    }
    state.counters["steering_frame_us"] = worstSum / static_cast<double>(std::max(1L, periods));
    state.counters["living_walking"] = f.living();
}
BENCHMARK(BM_60ZombiesWalkingFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
