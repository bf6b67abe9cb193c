#pragma once
// DataFolder: where the game keeps its files (the saved progress). In order of preference:
// the --data-dir folder, $XDG_DATA_HOME/gravewatch, ~/.local/share/gravewatch.

#include <filesystem>

namespace gw {

class DataFolder {
public:
    // The folder for `overrideDir` (from --data-dir; empty when not given), reading
    // XDG_DATA_HOME and HOME from the environment. Empty when no folder can be named.
    static std::filesystem::path resolve(const std::filesystem::path& overrideDir = {});
    // The same choice from given values; a null or empty variable counts as unset, and a
    // relative XDG_DATA_HOME is ignored (as the XDG base directory rules say).
    static std::filesystem::path resolve(const std::filesystem::path& overrideDir, const char* xdgDataHome,
                                         const char* home);
    // Creates `dir` and its parents when missing. False (and logged with the path) when it
    // cannot be created or is not a folder.
    static bool ensure(const std::filesystem::path& dir);
};

} // namespace gw
