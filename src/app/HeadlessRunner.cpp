#include "app/Game.h"
#include "app/RunLoop.h"
#include "engine/core/Engine.h"

#include <iostream>

namespace gw {

int runHeadless(Game& game) {
    Engine& engine = game.engine();
    std::string error;
    if (!game.loadStartScene(error)) {
        std::cerr << "gravewatch: the start scene was refused:\n" << error << '\n';
        return 1;
    }
    // Headless frames are always the fixed 1/60 s.
    const int status = runFrameLoop(game, [&engine](bool) {
        engine.frame();
        return FrameResult::Ran;
    });
    engine.shutdown();
    return status;
}

} // namespace gw
