#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <iostream>

namespace gw {

namespace {

bool shouldStop(Engine& engine) { return engine.quitRequested() || stopRequestedFromSignal(); }

int runScript(Game& game) {
    Engine& engine = game.engine();
    ScriptDriver driver(engine);
    if (!driver.loadFile(game.options().script.string())) {
        std::cerr << driver.failure() << '\n';
        return 1;
    }
    while (!shouldStop(engine)) {
        int64_t frames = 0;
        if (!driver.runUntilFrames(frames)) {
            std::cerr << driver.failure() << '\n';
            return 1;
        }
        for (int64_t i = 0; i < frames && !shouldStop(engine); ++i) engine.frame();
        if (driver.finished() && frames == 0) break;
    }
    Log::info("Script {} passed", game.options().script.string());
    return 0;
}

}  // namespace

int runHeadless(Game& game) {
    Engine& engine = game.engine();
    std::string error;
    if (!game.loadStartScene(error)) {
        std::cerr << "gravewatch: the start scene was refused:\n" << error << '\n';
        return 1;
    }
    int status = 0;
    if (!game.options().script.empty()) {
        status = runScript(game);
    } else if (game.options().frames) {
        for (int64_t i = 0; i < *game.options().frames && !shouldStop(engine); ++i) engine.frame();
    } else {
        while (!shouldStop(engine)) engine.frame();
    }
    engine.shutdown();
    return status;
}

} // namespace gw
