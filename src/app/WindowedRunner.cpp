#include "app/Game.h"
#include "app/RunLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/settings/Settings.h"

#include <iostream>

namespace gw {

namespace {

// Key bindings from the settings' "keys" object, when there is one.
void loadKeyBindings(const Settings& settings, KeyBindings& bindings) {
    if (auto keys = settings.json("keys")) bindings.load(*keys, "settings key \"keys\"");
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
    loadKeyBindings(game.engine().service<Settings>(), window.input().bindings());
    std::string error;
    if (!game.loadStartScene(error)) {
        std::cerr << "gravewatch: the start scene was refused:\n" << error << '\n';
        return 1;
    }
    Engine& engine = game.engine();
    const int status = runFrameLoop(game, [&](bool fixedStep) {
        if (!window.pumpEvents()) return FrameResult::Closed;
        if (engine.applicationPaused()) {
            window.waitWhilePaused();
            return FrameResult::Skipped;
        }
        const int64_t realNs = window.frameNs();
        engine.frame(fixedStep ? kHeadlessFrameNs : realNs);
        window.present();
        return FrameResult::Ran;
    });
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
