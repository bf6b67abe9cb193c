// The quests: the menu start with all 100 quests recomputed from the statistics (headless,
// logic only: Menu.json loaded and its first frame run), the recomputation alone, one
// rebuild of the sorted list, and a logic frame of the menu with the quest panel open and a
// claim's medal count-up running.
//   ./build/bench/bench_quests
#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsService.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "quests/Quest.h"

#include <benchmark/benchmark.h>

namespace gw {
namespace {

// Statistics that put every kind of quest somewhere between 0 and done.
void seedStatistics() {
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 420);
    Prefs::SetInt(PrefKeys::TotalHeadShot, 60);
    Prefs::SetFloat(PrefKeys::TotalTimePlayed, 3000.f);
    Prefs::SetInt(PrefKeys::TotalDistanceShot, 1800);
    for (const char* w : {"Sniper", "M4", "AK47", "Shotgun", "M1911", "MP5", "FNP"})
        Prefs::SetInt(PrefKeys::TotalEnemiesKillsByWeapon(w), 40);
    for (int m = 1; m <= 7; ++m) {
        Prefs::SetInt(PrefKeys::TotalEnemyInMission(m), 10 + m);
        Prefs::SetInt(PrefKeys::TotalEnemiesKillInMission(m), 8 + m);
    }
}

Quest* questPanel() {
    Ref<GameObject> canvas = GameObject::Find("Canvas");
    Transform* rows = canvas ? canvas->transform().Find("Quest/List/Rows") : nullptr;
    return rows ? rows->gameObject()->GetComponent<Quest>().get() : nullptr;
}

// A fresh store seeded with statistics, and the menu scene loaded into `engine`.
bool loadMenu(Engine& engine, benchmark::State& state) {
    Log::setLevel(LogLevel::Error);
    PlayerPref::ResetToInitialValues();
    registerGameTypes(engine.classes());
    engine.service<PrefsService>();
    seedStatistics();
    std::string error;
    if (engine.scenes().loadNow("Menu", &error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BM_MenuStartWith100Quests(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        if (!loadMenu(engine, state)) return;
        engine.frame();
    }
}
BENCHMARK(BM_MenuStartWith100Quests)->Unit(benchmark::kMillisecond)->Iterations(10);

class MenuFixture {
public:
    bool open(benchmark::State& state) {
        if (!loadMenu(engine, state)) return false;
        engine.runFrames(2);
        quest = questPanel();
        if (!quest) state.SkipWithError("no quest panel");
        return quest != nullptr;
    }
    Engine engine;
    Quest* quest = nullptr;
};

void BM_QuestRecompute(benchmark::State& state) {
    MenuFixture f;
    if (!f.open(state)) return;
    for (auto _ : state) f.quest->recompute();
}
BENCHMARK(BM_QuestRecompute)->Unit(benchmark::kMicrosecond);

void BM_QuestResetList(benchmark::State& state) {
    MenuFixture f;
    if (!f.open(state)) return;
    for (auto _ : state) f.quest->resetQuest();
}
BENCHMARK(BM_QuestResetList)->Unit(benchmark::kMicrosecond);

void BM_QuestPanelLogicFrameWithCountUp(benchmark::State& state) {
    MenuFixture f;
    if (!f.open(state)) return;
    Ref<GameObject> menu = GameObject::Find("Menu");
    menu->GetComponent<MM_Animation>()->MenuToQuest();
    f.engine.runFrames(30);
    // A long medal count-up keeps running for the whole measure.
    menu->GetComponent<MM_manager>()->animation_number(0, 1000000, "questmadal");
    for (auto _ : state) f.engine.frame();
}
BENCHMARK(BM_QuestPanelLogicFrameWithCountUp)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
