#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace gw {

namespace {

bool shouldStop(Engine& engine) { return engine.quitRequested() || stopRequestedFromSignal(); }

// Key bindings from the settings file's "keys" object, when it has one.
void loadKeyBindings(const LaunchOptions& options, KeyBindings& bindings) {
    const std::filesystem::path file = options.configFile.empty() ? Settings::defaultFile() : options.configFile;
    if (file.empty() || !std::filesystem::exists(file)) return;
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_object() && doc.contains("keys")) bindings.load(doc["keys"], file.string());
}

// One drawn frame. Scripted and counted runs step a fixed 1/60 s so they repeat exactly;
// free play steps real time.
bool runFrame(WindowFrontEnd& window, Engine& engine, bool fixedStep) {
    if (!window.pumpEvents()) return false;
    if (engine.applicationPaused()) {
        window.waitWhilePaused();
        return true;
    }
    const int64_t realNs = window.frameNs();
    engine.frame(fixedStep ? kHeadlessFrameNs : realNs);
    window.present();
    return true;
}

int runLoop(Game& game, WindowFrontEnd& window) {
    Engine& engine = game.engine();
    const LaunchOptions& options = game.options();
    if (!options.script.empty()) {
        ScriptDriver driver(engine);
        if (!driver.loadFile(options.script.string())) {
            std::cerr << driver.failure() << '\n';
            return 1;
        }
        while (!shouldStop(engine)) {
            int64_t frames = 0;
            if (!driver.runUntilFrames(frames)) {
                std::cerr << driver.failure() << '\n';
                return 1;
            }
            for (int64_t i = 0; i < frames && !shouldStop(engine);)
                if (!runFrame(window, engine, true)) return 0;
                else if (!engine.applicationPaused()) ++i;
            if (driver.finished() && frames == 0) break;
        }
        Log::info("Script {} passed", options.script.string());
        return 0;
    }
    if (options.frames) {
        for (int64_t i = 0; i < *options.frames && !shouldStop(engine);)
            if (!runFrame(window, engine, true)) break;
            else if (!engine.applicationPaused()) ++i;
        return 0;
    }
    while (!shouldStop(engine) && runFrame(window, engine, false)) {
    }
    return 0;
}

} // namespace

int runWindowed(Game& game) {
    const LaunchOptions& options = game.options();
    WindowFrontEnd window(game.engine());
    WindowConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    if (!window.open(config)) {
        std::cerr << "gravewatch: " << window.error() << '\n';
        return 1;
    }
    loadKeyBindings(options, window.input().bindings());
    std::string error;
    if (!game.loadStartScene(error)) {
        std::cerr << "gravewatch: the start scene was refused:\n" << error << '\n';
        return 1;
    }
    const int status = runLoop(game, window);
    if (!options.screenshot.empty() && !window.screenshot(options.screenshot.string()) && status == 0) {
        window.close();
        game.engine().shutdown();
        return 1;
    }
    window.close();
    game.engine().shutdown();
    return status;
}

} // namespace gw
