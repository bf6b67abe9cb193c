/*
 * Turns argv into a LaunchOptions through CLI11, which writes parsed values straight into the
 * variables bound to its options. The window size and the clash between two options are checked by
 * hand after the parse. The result is an exit status to stop with, or nothing when the program
 * should go on; `out` can be partly filled when a status comes back.
 */
#include "app/LaunchOptions.h"

#include "app/Version.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace gw {

std::optional<int> parseCommandLine(int argc, char** argv, LaunchOptions& out) {
    CLI::App app{"Gravewatch: a first-person zombie shooter.", "gravewatch"};
    app.set_version_flag("--version", versionText());
    app.add_flag("--headless", out.headless, "Run without a window, at a fixed 1/60 s frame");
    app.add_option("--frames", out.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--script", out.script, "Run a scenario script, then stop (exit 1 when it fails)")->check(CLI::ExistingFile);
    app.add_option("--scene", out.scene, "Start in this scene (build number or name) instead of the menu");
    app.add_option("--mission", out.mission, "Select mission N as the level list does, then load the mission scene")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", out.dataDir, "Folder of the saved progress (prefs.db)");
    app.add_option("--config", out.configFile, "Settings file (settings.json)");
    app.add_option("--seed", out.seed, "Seed of the random generator (0: from the clock)");
    app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame when the run ends");
    app.add_option("--record", out.record, "Write the window run's input as a script that replays it headless");
    // Bound by reference, so it has to live until the parse is over; it stays empty when --size is
    // not given.
    std::string size;
    app.add_option("--size", size, "Window size WxH (default 1280x720)");
    app.add_flag("--fullscreen", out.fullscreen, "Start in full screen");
    app.add_option("--log-level", out.logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));

    CLI::App* prefs = app.add_subcommand("prefs", "Read and change the saved progress");
    prefs->add_option("args", out.prefsArgs, "list | get KEY | set KEY int|float VALUE | erase-all");
    prefs->allow_extras(false);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as exceptions too. exit() prints the text that belongs
        // to the exception and gives 0 for those two; CLI11's various error codes are all folded
        // into 1.
        int status = app.exit(e);
        return status == 0 ? 0 : 1;
    }
    out.prefsCommand = prefs->parsed();
    if (!size.empty()) {
        int w = 0, h = 0;
        char x = 0;
        // All three items must be read: "1280x720" gives 1280, 'x' and 720, while "1280" gives one
        // item and is refused. The limits themselves, 160x120 and 16384x16384, are accepted.
        if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 160 || h < 120 ||
            w > 16384 || h > 16384) {
            std::cerr << "--size: expected WxH such as 1280x720 (at least 160x120), got '" << size << "'\n";
            return 1;
        }
        out.width = w;
        out.height = h;
    }
    if (out.mission && !out.scene.empty()) {
        std::cerr << "--mission and --scene cannot be given together\n";
        return 1;
    }
    return std::nullopt;
}

} // namespace gw
