/*
 * Chooses the folder for the game's files and creates it when asked. The one-argument resolve
 * collects the environment values and passes them to the other, which decides from its arguments
 * alone; an empty path means no choice was possible, and ensure refuses it.
 */
#include "engine/store/DataFolder.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace gw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "gravewatch";

bool isSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// The home folder from the password database, for when HOME is unset.
std::string homeFromPasswd() {
    // sysconf gives -1 when it has no limit to suggest, hence the fixed size as a fallback.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error to getpwuid_r: it returns 0 and leaves `found` null,
    // so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !isSet(found->pw_dir))
        return {};
    return found->pw_dir;
}

} // namespace

fs::path DataFolder::resolve(const fs::path& overrideDir) {
    const char* home = std::getenv("HOME");
    // Declared outside the block because `home` may point into it until the call below returns.
    std::string fallbackHome;
    if (!isSet(home)) {
        fallbackHome = homeFromPasswd();
        home = fallbackHome.c_str();
    }
    return resolve(overrideDir, std::getenv("XDG_DATA_HOME"), home);
}

fs::path DataFolder::resolve(const fs::path& overrideDir, const char* xdgDataHome, const char* home) {
    if (!overrideDir.empty())
        return overrideDir;
    if (isSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kAppFolder;
    if (isSet(home))
        return fs::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

bool DataFolder::ensure(const fs::path& dir) {
    if (dir.empty()) {
        Log::error("data folder: no folder given (neither XDG_DATA_HOME nor HOME is set)");
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::error("data folder: cannot create \"{}\": {}", dir.string(), ec.message());
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        Log::error("data folder: \"{}\" is not a folder", dir.string());
        return false;
    }
    return true;
}

} // namespace gw
