#pragma once
// LaunchOptions: what the command line asked for.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw {

struct LaunchOptions {
    bool headless = false;
    std::optional<int64_t> frames;          // stop after this many frames
    std::filesystem::path script;           // run this script, then stop
    std::string scene;                      // build index or name; empty: the menu
    std::optional<int> mission;             // select mission N, then load the mission scene
    std::filesystem::path dataDir;          // empty: the platform's data folder
    std::filesystem::path configFile;       // empty: the platform's configuration folder
    uint64_t seed = 0;                      // 0: from the clock
    std::filesystem::path screenshot;       // written when the run ends (window only)
    std::filesystem::path record;           // the window run's input, written as a script
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string logLevel = "info";

    // The `prefs` tool: its arguments after "prefs".
    bool prefsCommand = false;
    std::vector<std::string> prefsArgs;
};

// Parses argv. Returns the exit status to stop with (0 for --help / --version, 1 for a
// bad command line, the message printed), or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, LaunchOptions& out);

} // namespace gw
