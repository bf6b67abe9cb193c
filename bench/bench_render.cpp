// Frames of the window front end under SDL's offscreen driver (Mesa's software renderer here):
// the mission-sized showcase scene at 1280x720, and the cold start of a window to its first
// drawn frame. Run with SDL_VIDEODRIVER=offscreen.
#include "engine/core/Engine.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path showcaseAssets() {
    auto dir = std::filesystem::temp_directory_path() / "gravewatch-render-bench";
    gw::writeShowcaseAssets(dir);
    return dir;
}

double residentMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

gw::WindowConfig benchWindow() {
    gw::WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    return config;
}

void BM_ShowcaseFrame1280x720(benchmark::State& state) {
    gw::EngineConfig config;
    config.assetsDir = showcaseAssets();
    config.headless = false;
    gw::Engine engine(config);
    gw::WindowFrontEnd window(engine);
    if (!window.open(benchWindow())) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    gw::buildShowcaseScene(engine);
    for (int i = 0; i < 3; ++i) {
        window.pumpEvents();
        engine.frame();
        window.present();
    }
    for (auto _ : state) {
        window.pumpEvents();
        engine.frame();
        window.window().gl().Finish();
        window.present();
    }
    state.counters["draw_calls"] = window.stats().drawCalls;
    state.counters["objects"] = window.stats().objects;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_MB"] = residentMegabytes();
}
BENCHMARK(BM_ShowcaseFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// Window, context, font atlas and shaders, then one frame of an empty menu drawn and finished.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        gw::Engine engine;
        engine.scenes().createEmptyScene("Menu");
        gw::WindowFrontEnd window(engine);
        if (!window.open(benchWindow())) {
            state.SkipWithError(window.error().c_str());
            return;
        }
        window.pumpEvents();
        engine.frame();
        window.window().gl().Finish();
        window.present();
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
