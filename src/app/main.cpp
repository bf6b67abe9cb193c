/*
 * Reads the command line, sets the log level, then runs either the preferences command or the
 * game, headless or in a window.
 */
#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "app/PrefsCommand.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

#include <csignal>

namespace {
void onSignal(int) { gw::requestStopFromSignal(); }
}  // namespace

int main(int argc, char** argv) {
    gw::LaunchOptions options;
    if (auto status = gw::parseCommandLine(argc, argv, options)) return *status;

    gw::LogLevel level = gw::LogLevel::Info;
    gw::Log::parseLevel(options.logLevel, level);
    gw::Log::setLevel(level);

    // Returns before the signal handlers are installed or a Game is built.
    if (options.prefsCommand) return gw::runPrefsCommand(options.prefsArgs, gw::DataFolder::resolve(options.dataDir));

    // Installed before the Game is built, so a stop request during its construction already
    // reaches the handler.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    gw::Game game(options);
    return options.headless ? gw::runHeadless(game) : gw::runWindowed(game);
}
