/*
 * Sets up one run of the game and picks its first scene. The constructor turns the launch options
 * into an engine configuration, starts the services that have to exist before a scene loads,
 * registers the game's types and applies the settings. loadStartScene is called after that and
 * chooses the menu, a scene or a mission. A mission's details reach its scene through the static
 * fields of PlayerPref, so they are filled in before the load.
 */
#include "app/Game.h"

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PrefsService.h"
#include "game_state/AllMissionInfo.h"
#include "engine/ui/UIService.h"
#include "game_state/PlayerPref.h"
#include "kits/adsdk/AdSettings.h"
#include "kits/adsdk/Advertisement.h"

#include <algorithm>

#include <chrono>
#include <csignal>

namespace gw {

namespace {
// A volatile sig_atomic_t is a type that a signal handler may portably write, so the handler only
// sets this flag and the normal code polls it.
volatile std::sig_atomic_t g_stop = 0;

// What the menu's loader does when mission N is picked (its steps 1-3 and 6): the mission
// scene reads these as it starts. The table is the template both scenes place.
bool selectMissionFromCommandLine(Engine& engine, int mission, std::string& error) {
    BuildResult built = engine.scenes().loader().buildTemplate("mission_table");
    if (!built.ok()) {
        error = "the mission table cannot be read:\n" + built.errorText();
        return false;
    }
    Ref<AllMissionInfo> table = built.roots.front()->GetComponent<AllMissionInfo>();
    // This check has to pass before the vectors below are indexed. A missing table is reported as
    // one with 0 missions.
    if (!table || !table->hasEntry(mission)) {
        const std::size_t count = table ? table->TotalKillInMission.size() : 0;
        error = "there is no mission " + std::to_string(mission) + " (the mission table has " + std::to_string(count) +
                (count == 1 ? " mission)" : " missions)");
        return false;
    }
    // Missions count from 1 and the vectors from 0: mission 3 reads index 2.
    const std::size_t i = static_cast<std::size_t>(mission - 1);
    PlayerPref::LevelNo = mission;
    PlayerPref::MissionNo = mission;
    PlayerPref::MissionTask = table->MissionTask[i];
    PlayerPref::MissionName = table->MissionName[i];
    PlayerPref::TotalEnemy = table->TotalKillInMission[i];
    Log::line("total kill in names are " + std::to_string(PlayerPref::TotalEnemy));
    PlayerPref::IsComeFromMenu = true;
    PlayerPref::IsReplayGame = false;
    return true;
}
}  // namespace

void requestStopFromSignal() { g_stop = 1; }
bool stopRequestedFromSignal() { return g_stop != 0; }

Game::Game(const LaunchOptions& options) : options_(options) {
    EngineConfig config;
    config.dataDir = DataFolder::resolve(options.dataDir);
    // A folder that cannot be made ready is treated like no folder at all: the path is cleared and
    // the run goes on.
    if (!config.dataDir.empty() && !DataFolder::ensure(config.dataDir)) config.dataDir.clear();
    if (config.dataDir.empty()) Log::warning("No data folder: progress is kept in memory only and lost at exit");
    // Seed 0 means "not given" and takes the clock instead, so such runs differ from one another.
    config.seed = options.seed != 0 ? options.seed
                                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.headless = options.headless;
    engine_ = std::make_unique<Engine>(config);
    engine_->service<PrefsService>();  // open the saved progress now: a bad file is dealt with at start
    engine_->service<Navigation>();  // listens to scene loads: levels bake before they wake
    registerGameTypes(engine_->classes());
    // button clicks follow the sound setting like every other sound of the game
    engine_->service<UIService>().setClicksHeard([] { return PlayerPref::IsSoundOn; });
    Settings& settings = engine_->service<Settings>();
    settings.load(options.configFile.empty() ? Settings::defaultFile() : options.configFile);
    Advertisement::configure(AdSettings::read(settings));
    if (auto keys = settings.json("keys")) engine_->service<InputRouter>().bindings().load(*keys, "settings key \"keys\"");
    engine_->scenes().setBuildList({"Menu", "Mission", "LevelSelection"});
}

// Defined here because Game.h only forward-declares Engine, and unique_ptr needs the complete type
// to delete it.
Game::~Game() = default;

bool Game::loadStartScene(std::string& error) {
    SceneManager& scenes = engine_->scenes();
    std::string name = "Menu";
    // A mission takes precedence: when both options are given, the scene option is ignored.
    if (options_.mission) {
        if (!selectMissionFromCommandLine(*engine_, *options_.mission, error)) return false;
        name = "Mission";
    } else if (!options_.scene.empty()) {
        name = options_.scene;
        // Only a name made wholly of digits counts as a build index; "2" is looked up, while
        // "Level2" stays a name.
        if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            name = scenes.nameOf(std::stoi(options_.scene));
            if (name.empty()) {
                error = "no scene has build index " + options_.scene;
                return false;
            }
        }
    }
    return scenes.loadNow(name, &error);
}

} // namespace gw
