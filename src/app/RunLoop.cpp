/*
 * Calls the runner's frame function until a script, a frame count or a quit request ends the run.
 * A script takes precedence: when one is given, the frame count is not used. Script runs alternate
 * between the driver, which executes commands until one asks for frames, and the loop that runs
 * those frames.
 */
#include "app/RunLoop.h"

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <iostream>

namespace gw {

namespace {

bool shouldStop(Engine& engine) { return engine.quitRequested() || stopRequestedFromSignal(); }

// Runs `count` frames that really ran; false when the window closed.
bool runCounted(Engine& engine, int64_t count, int64_t stepNs, const FrameFn& frame) {
    // Only frames that ran are counted, so skipped ones are asked for again and `frames 60` gets
    // its 60 even across a pause.
    for (int64_t i = 0; i < count && !shouldStop(engine);) {
        const FrameResult r = frame(stepNs);
        if (r == FrameResult::Closed) return false;
        if (r == FrameResult::Ran) ++i;
    }
    return true;
}

int runScript(Game& game, const FrameFn& frame) {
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
        const int64_t step = driver.frameStepNs() > 0 ? driver.frameStepNs() : kHeadlessFrameNs;
        if (!runCounted(engine, frames, step, frame)) return 0;
        // Zero frames means that no lines are left. A script ending in `frames 60` runs those,
        // goes round once more, gets 0 and stops here.
        if (driver.finished() && frames == 0) break;
    }
    Log::info("Script {} passed", game.options().script.string());
    return 0;
}

}  // namespace

int runFrameLoop(Game& game, const FrameFn& frame) {
    Engine& engine = game.engine();
    const LaunchOptions& options = game.options();
    if (!options.script.empty()) return runScript(game, frame);
    if (options.frames) {
        runCounted(engine, *options.frames, kHeadlessFrameNs, frame);
        return 0;
    }
    // The frame runs inside the condition; a skipped one simply goes round again.
    while (!shouldStop(engine) && frame(0) != FrameResult::Closed) {
    }
    return 0;
}

} // namespace gw
