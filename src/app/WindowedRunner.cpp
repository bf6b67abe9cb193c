/*
 * Plays the game in a window: it checks for a display, opens the window, loads the start scene and
 * then drives the frame loop. A normal pass pumps window events, runs one engine frame, tells the
 * recorder its length and presents the picture. A setup failure prints its reason and returns 1
 * before the loop starts.
 */
#include "app/Game.h"
#include "app/InputRecorder.h"
#include "app/RunLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputRouter.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/settings/Settings.h"

#include <cstdlib>
#include <iostream>

namespace gw {

namespace {

// A variable that is set but empty counts as unset.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}

// The start options a replay of this run needs.
std::string startOptions(const LaunchOptions& options) {
    // A mission wins when both a mission and a scene are given.
    if (options.mission) return "--mission " + std::to_string(*options.mission);
    if (!options.scene.empty()) return "--scene " + options.scene;
    return {};
}

} // namespace

int runWindowed(Game& game) {
    const LaunchOptions& options = game.options();
    // Without a display SDL would quietly pick a driver that draws nowhere; a chosen driver
    // (SDL_VIDEODRIVER=offscreen, say) is the caller's decision.
    if (!envSet("SDL_VIDEODRIVER") && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        std::cerr << "gravewatch: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run it in a desktop session, under xvfb-run, with --headless, or with SDL_VIDEODRIVER=offscreen.\n";
        return 1;
    }
    WindowFrontEnd window(game.engine());
    WindowConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    if (!window.open(config)) {
        std::cerr << "gravewatch: " << window.error() << '\n';
        return 1;
    }
    std::string error;
    if (!game.loadStartScene(error)) {
        std::cerr << "gravewatch: the start scene was refused:\n" << error << '\n';
        return 1;
    }
    Engine& engine = game.engine();
    InputRecorder recorder;
    if (!options.record.empty()) {
        // The replay's `seed` line reseeds at this same point: after the start scene loaded.
        const uint64_t seed = engine.config().seed;
        if (recorder.open(options.record.string(), seed, window.window().pixelWidth(), window.window().pixelHeight(),
                          startOptions(options))) {
            // Reseeds only when the recording opened; otherwise the run goes on unrecorded with
            // its random sequence untouched.
            engine.random().seed(seed);
            recorder.attach(engine.service<InputRouter>());
        }
    }
    const int status = runFrameLoop(game, [&](int64_t stepNs) {
        if (!window.pumpEvents()) return FrameResult::Closed;
        // While paused, no engine frame runs and nothing is recorded or presented.
        if (engine.applicationPaused()) {
            window.waitWhilePaused();
            return FrameResult::Skipped;
        }
        const int64_t realNs = window.frameNs();
        // A positive step from the loop replaces the measured time. The recorder below gets this
        // same value, so the recording holds the length the engine really advanced by.
        const int64_t ns = stepNs > 0 ? stepNs : realNs;
        engine.frame(ns);
        recorder.frameRan(ns);
        window.present();
        return FrameResult::Ran;
    });
    recorder.close();
    // Taken before the window closes. A failed screenshot turns a status of 0 into 1, but an
    // earlier nonzero status is kept.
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
