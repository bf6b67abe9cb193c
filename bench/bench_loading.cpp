// From the menu to mission 1: the mission row's loader (Loading.LoadLevel(1)) on the real
// menu, the mission scene loaded in the background and switched in, its level built and its
// navigation mesh baked (a cold bake: a new engine each time), up to the first playable
// frame, the first one in which the mission's own parts have started (HUD, player, level).
// Headless, a fixed 1/60 s frame. Counters: frames taken, and the bake's own time as the
// navigation service reports it.
// level_frame_ms is the frame in which mission 1's level is copied in (the level build, its
// bake and whatever else starts in that frame), bake_ms the bake's share of it.
//   ./build/bench/bench_loading 2>/dev/null
#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsService.h"
#include "game_state/PlayerPref.h"
#include "loading/Loading.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace gw {
namespace {

std::unique_ptr<Engine> gameEngine() {
    EngineConfig config;
    config.headless = true;
    auto engine = std::make_unique<Engine>(config);
    PlayerPref::ResetToInitialValues();
    registerGameTypes(engine->classes());
    engine->service<PrefsService>();
    engine->service<Navigation>();
    return engine;
}

// Sum of the bake times the navigation service logged ("... baked: N tiles in X ms").
double bakedMs(Engine& engine) {
    double ms = 0.0;
    for (const std::string& line : engine.log().lines()) {
        const std::size_t in = line.find(" tiles in ");
        if (line.find("baked:") == std::string::npos || in == std::string::npos) continue;
        ms += std::stod(line.substr(in + 10));
    }
    return ms;
}

void BM_MenuToMission1FirstPlayableFrame(benchmark::State& state) {
    double frames = 0.0, bake = 0.0, levelFrame = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Log::setLevel(LogLevel::Debug);  // the bake's own time is a debug line
        std::unique_ptr<Engine> engine = gameEngine();
        std::string error;
        if (!engine->scenes().loadNow("Menu", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine->runFrames(2);
        Ref<GameObject> menu = GameObject::Find("Menu");
        Loading* loading = menu ? menu->GetComponent<Loading>().get() : nullptr;
        if (!loading) {
            state.SkipWithError("no Loading on the menu's object");
            return;
        }
        engine->log().clear();
        state.ResumeTiming();

        loading->LoadLevel(1);
        int n = 0;
        double levelFrameMs = 0.0;
        auto timedFrame = [&] {
            const bool hadLevel = static_cast<bool>(GameObject::Find("Level1"));
            const auto t0 = std::chrono::steady_clock::now();
            engine->frame();
            const auto t1 = std::chrono::steady_clock::now();
            if (!hadLevel && GameObject::Find("Level1")) levelFrameMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
            ++n;
        };
        while (engine->scenes().activeScene()->name() != "Mission" && n < 600) timedFrame();
        timedFrame();  // the mission's Start: level, player and HUD in place

        state.PauseTiming();
        if (!GameObject::Find("FPS Player") || !GameObject::Find("Level1")) {
            state.SkipWithError("mission 1 did not start");
            return;
        }
        frames += n;
        levelFrame += levelFrameMs;
        bake += bakedMs(*engine);
        engine.reset();
        Log::setLevel(LogLevel::Error);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["bake_ms"] = benchmark::Counter(bake, benchmark::Counter::kAvgIterations);
    state.counters["level_frame_ms"] = benchmark::Counter(levelFrame, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MenuToMission1FirstPlayableFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
