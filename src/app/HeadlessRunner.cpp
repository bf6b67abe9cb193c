#include "app/Game.h"
#include "app/RunLoop.h"
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

#include <iostream>

namespace gw {

int runHeadless(Game& game) {
    Engine& engine = game.engine();
    std::string error;
    if (!game.loadStartScene(error)) {
        std::cerr << "gravewatch: the start scene was refused:\n" << error << '\n';
        return 1;
    }
    // Headless frames are the fixed 1/60 s unless a recording replays its own steps.
    const int status = runFrameLoop(game, [&engine](int64_t stepNs) {
        engine.frame(stepNs > 0 ? stepNs : kHeadlessFrameNs);
        return FrameResult::Ran;
    });
    engine.shutdown();
    return status;
}

} // namespace gw
