/*
 * Starts a mission in a fixed order: check the number, write the mission's data to PlayerPref,
 * show its bar, then start the background load. LoadScene keeps the operation in async, and Update
 * copies its progress to the bar that LoadLevel left in PlayerPref::Menu_Loading. Because canLoad
 * runs before the first write, a refused number leaves the shared state as it was.
 */
#include "loading/Loading.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/PlayerPref.h"

#include <string>

namespace gw {

namespace {
constexpr int kMissionSceneBuildIndex = 1;
}

GW_REGISTER_COMPONENT(Loading)

void Loading::describe(TypeBuilder<Loading>& t) {
    t.field("info", &Loading::info)
        .field("LoadingSlder", &Loading::LoadingSlder)
        .field("is_open_scene", &Loading::is_open_scene)
        .method("LoadLevel", &Loading::LoadLevel)
        .method("LoadScene", &Loading::LoadScene)
        .method("SetLoadingBar", &Loading::SetLoadingBar);
}

// copyMission and showBar index their lists without a check of their own and rely on this one.
bool Loading::canLoad(int levelname) const {
    const AllMissionInfo* table = info.get();
    if (table == nullptr) {
        Log::warning("Loading on '{}': no mission table; mission {} not loaded", name(), levelname);
        return false;
    }
    const bool inTable = table->hasEntry(levelname);
    // Testing for 1 first keeps levelname - 1 from wrapping to a huge size_t. With 3 bars, mission
    // 3 gives index 2 and passes, mission 4 gives 3 and fails.
    const bool hasBar = levelname >= 1 && static_cast<std::size_t>(levelname - 1) < LoadingSlder.size();
    if (!inTable || !hasBar) {
        Log::warning("Loading on '{}': mission {} is outside the mission table or the level list ({} bars); nothing loaded",
                     name(), levelname, LoadingSlder.size());
        return false;
    }
    return true;
}

void Loading::SetLoadingBar(int mission, GameObject* bar) {
    if (mission < 1) {
        Log::warning("Loading on '{}': a loading bar for mission {} was handed over; missions count from 1", name(), mission);
        return;
    }
    const auto index = static_cast<std::size_t>(mission - 1);
    // Rows may arrive in any order: mission 4 first makes four entries, and 1 to 3 stay empty
    // until their own calls.
    if (LoadingSlder.size() <= index) LoadingSlder.resize(index + 1);
    LoadingSlder[index] = bar != nullptr ? bar->GetComponent<Slider>() : Ref<Slider>{};
}

void Loading::LoadLevel(int levelname) {
    if (!canLoad(levelname)) return;
    PlayerPref::LevelNo = levelname;
    PlayerPref::MissionNo = levelname;
    const int index = levelname - 1;
    PlayerPref::Menu_Loading = LoadingSlder[static_cast<std::size_t>(index)];
    copyMission(index);
    showBar(index);
    is_open_scene = true;
    StartCoroutine("LoadScene", LoadScene(kMissionSceneBuildIndex));
    PlayerPref::IsComeFromMenu = true;
    PlayerPref::IsReplayGame = false;
}

void Loading::copyMission(int index) {
    const AllMissionInfo& table = *info.get();
    const auto i = static_cast<std::size_t>(index);
    PlayerPref::MissionTask = table.MissionTask[i];
    PlayerPref::MissionName = table.MissionName[i];
    PlayerPref::TotalEnemy = table.TotalKillInMission[i];
    Log::line("total kill in names are " + std::to_string(PlayerPref::TotalEnemy));
}

void Loading::showBar(int index) {
    // A row without a Slider passes canLoad with an empty entry, so the mission still loads, just
    // without a bar.
    if (Slider* bar = LoadingSlder[static_cast<std::size_t>(index)].get()) bar->gameObject()->SetActive(true);
}

Routine Loading::LoadScene(int levelname) {
    async = Engine::current().scenes().LoadSceneAsync(levelname);
    if (!async) co_return; // unknown build number; the scene manager logged it
    // One frame at a time, whatever the time scale: the load steps at the end of each frame.
    while (!async->isDone()) co_await NextFrame{};
}

void Loading::Update() {
    // async stays empty when the build number is refused, so the flag alone does not mean there is
    // progress to read.
    if (!is_open_scene || !async) return;
    if (Slider* bar = PlayerPref::Menu_Loading.get()) bar->setValue(async->progress());
}

} // namespace gw
