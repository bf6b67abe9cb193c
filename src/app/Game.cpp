#include "app/Game.h"

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataFolder.h"

#include <chrono>
#include <csignal>

namespace gw {

namespace {
volatile std::sig_atomic_t g_stop = 0;
}

void requestStopFromSignal() { g_stop = 1; }
bool stopRequestedFromSignal() { return g_stop != 0; }

Game::Game(const LaunchOptions& options) : options_(options) {
    EngineConfig config;
    config.dataDir = DataFolder::resolve(options.dataDir);
    if (!config.dataDir.empty() && !DataFolder::ensure(config.dataDir)) config.dataDir.clear();
    if (config.dataDir.empty()) Log::warning("No data folder: progress is kept in memory only and lost at exit");
    config.seed = options.seed != 0 ? options.seed
                                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.headless = options.headless;
    engine_ = std::make_unique<Engine>(config);
    registerGameTypes(engine_->classes());
    engine_->scenes().setBuildList({"Menu", "Mission", "LevelSelection"});
}

Game::~Game() = default;

bool Game::loadStartScene(std::string& error) {
    SceneManager& scenes = engine_->scenes();
    std::string name = "Menu";
    if (options_.mission) {
        selectMissionFromCommandLine(*options_.mission);
        name = "Mission";
    } else if (!options_.scene.empty()) {
        name = options_.scene;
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
