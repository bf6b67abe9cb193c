#pragma once
// Game: one run of Gravewatch — the engine with every type registered, the build list,
// and the start scene the command line asked for. Both runners (window, headless) use it.

#include "app/LaunchOptions.h"

#include <memory>
#include <string>

namespace gw {

class Engine;

class Game {
public:
    explicit Game(const LaunchOptions& options);
    ~Game();

    Engine& engine() { return *engine_; }
    const LaunchOptions& options() const { return options_; }

    // Loads the menu, or the scene of --scene, or mission N of --mission. False with
    // `error` when the scene is refused.
    bool loadStartScene(std::string& error);

private:
    LaunchOptions options_;
    std::unique_ptr<Engine> engine_;
};

// Runs frames without a window until --frames, the end of --script, or quit. Returns the
// process exit status (1 when the script failed).
int runHeadless(Game& game);
// Runs the game in a window (the window front end). Returns the process exit status.
int runWindowed(Game& game);
// Set from a signal handler: the runners stop at the end of the frame and save.
void requestStopFromSignal();
bool stopRequestedFromSignal();

} // namespace gw
