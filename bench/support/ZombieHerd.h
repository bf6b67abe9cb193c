#pragma once
// What the mission benchmarks share: zombies kept walking at the player, a count of those
// still walking, and the measured frame loop that herds them outside the measured time.

#include "enemies/AI_For_Zombie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game_state/PlayerPref.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace gw::bench {

// The player wears armor, so the mission goes on; a zombie that came within 6 m of it is
// put back on a spawn point (zombie i on spawn i modulo their count) and sent again.
inline void keepZombiesWalking(const std::vector<Ref<AI_For_Zombie>>& zombies, const std::vector<glm::vec3>& spawns,
                               const GameObject& player) {
    PlayerPref::IsPickArmor = true;
    if (spawns.empty()) return;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        if (!zombies[i]) continue;
        AI_For_Zombie& z = *zombies[i];
        if (z.TargetDistance > 6.f || !z.nav) continue;
        z.nav->Warp(spawns[i % spawns.size()]);
        z.nav->SetDestination(player.transform().position());
    }
}

// Zombies alive with a path to walk.
inline int walkingZombies(const std::vector<Ref<AI_For_Zombie>>& zombies) {
    return static_cast<int>(std::count_if(zombies.begin(), zombies.end(), [](const Ref<AI_For_Zombie>& z) {
        return z && !z->Is_zombie_kill && z->nav && z->nav->hasPath();
    }));
}

// One engine frame per iteration; every 30 frames `herd()` runs with the timer paused.
template <class Herd>
void timeFrames(benchmark::State& state, Engine& engine, Herd herd) {
    long frames = 0;
    for (auto _ : state) {
        engine.frame();
        if (++frames % 30 == 0) {
            state.PauseTiming();
            herd();
            state.ResumeTiming();
        }
    }
}

} // namespace gw::bench
