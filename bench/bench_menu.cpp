// The menu scene: the cold start of a window to the first drawn frame of the real menu (the
// engine made, every type registered, Menu.json loaded with its seven panels, the window,
// context, fonts and shaders, one frame drawn and finished), and a headless menu frame, logic
// only, with every panel built, the shop open and a count-up running on its cash display.
// Run with SDL_VIDEODRIVER=offscreen.
//   SDL_VIDEODRIVER=offscreen ./build/bench/bench_menu
#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsService.h"
#include "game_state/PlayerPref.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"

#include <benchmark/benchmark.h>

namespace gw {
namespace {

WindowConfig benchWindow() {
    WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    return config;
}

void BM_MenuColdStartToFirstFrame(benchmark::State& state) {
    Log::setLevel(LogLevel::Error);
    for (auto _ : state) {
        EngineConfig config;
        config.headless = false;
        Engine engine(config);
        PlayerPref::ResetToInitialValues();
        registerGameTypes(engine.classes());
        engine.service<PrefsService>();
        WindowFrontEnd window(engine);
        if (!window.open(benchWindow())) {
            state.SkipWithError(window.error().c_str());
            return;
        }
        std::string error;
        if (!engine.scenes().loadNow("Menu", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        window.pumpEvents();
        engine.frame();
        window.window().gl().Finish();
        window.present();
    }
}
BENCHMARK(BM_MenuColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_MenuLogicFrameWithCountUp(benchmark::State& state) {
    Log::setLevel(LogLevel::Error);
    Engine engine;
    PlayerPref::ResetToInitialValues();
    registerGameTypes(engine.classes());
    engine.service<PrefsService>();
    std::string error;
    if (!engine.scenes().loadNow("Menu", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.runFrames(2);
    Ref<GameObject> menu = GameObject::Find("Menu");
    MM_manager* mm = menu ? menu->GetComponent<MM_manager>().get() : nullptr;
    if (!mm) {
        state.SkipWithError("no menu manager");
        return;
    }
    menu->GetComponent<MM_Animation>()->MenuToShop();
    mm->Open_Waapon();
    engine.runFrames(30);
    // A long count-up (1,000,000 units at 0.002 s each) keeps running for the whole measure.
    mm->animation_number(1000000, 0, "shopCashAnaimation");
    for (auto _ : state) engine.frame();
}
BENCHMARK(BM_MenuLogicFrameWithCountUp)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
