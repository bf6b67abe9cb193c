/*
 * Runs one `prefs` command on the saved progress: it checks the words, opens the store, then
 * lists, reads, changes or clears the entries. The command name and word count are checked before
 * the store is opened, so a mistyped command does not touch the data folder. Changes are made in
 * the store first and then committed, and a failed commit is a failed command. Results go to
 * `out`, messages to `err`.
 */
#include "app/PrefsCommand.h"

#include "engine/store/DataFolder.h"
#include "engine/store/PrefsStore.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>

namespace gw {

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: gravewatch prefs list | get KEY | set KEY int|float VALUE | erase-all";

std::string formatValue(const PrefEntry& e) {
    return e.kind == PrefKind::Int ? fmt::format("{}", e.intValue) : fmt::format("{}", e.floatValue);
}

// from_chars ignores the locale and skips no leading spaces. The text must be used up to its end:
// "12abc" stops after two characters and is refused, and "3000000000" is out of range for an int.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

int usage(std::ostream& err, std::string_view problem) {
    err << "prefs: " << problem << "\n" << kUsageText << "\n";
    return kUsage;
}

// The folder has to exist before the database file in it can be opened. The note about a file
// moved aside comes before the test of `opened`, so it is printed even when the open fails.
bool openStore(PrefsStore& store, const std::filesystem::path& dataDir, std::ostream& err) {
    if (!DataFolder::ensure(dataDir)) {
        err << "prefs: cannot use the data folder \"" << dataDir.string() << "\"\n";
        return false;
    }
    const std::filesystem::path file = dataDir / "prefs.db";
    const bool opened = store.open(file);
    // The store's own log does not reach a command's caller: say here that the saved progress
    // was found unusable and where it went, or an empty listing would look like a clean store.
    if (!store.movedAsideTo().empty())
        err << "prefs: \"" << file.string() << "\" is not a usable database (" << store.movedAsideReason()
            << "); moved it aside to \"" << store.movedAsideTo().string() << "\" and started an empty store\n";
    if (!opened) {
        err << "prefs: cannot open \"" << file.string() << "\"\n";
        return false;
    }
    return true;
}

bool commitStore(PrefsStore& store, std::ostream& err) {
    if (store.commit())
        return true;
    err << "prefs: saving to \"" << store.path().string() << "\" failed; nothing was changed\n";
    return false;
}

int listCommand(PrefsStore& store, std::ostream& out) {
    for (const PrefEntry& e : store.entries())
        out << e.key << '\t' << prefKindName(e.kind) << '\t' << formatValue(e) << '\n';
    return kDone;
}

// The key must match exactly. An absent key writes only to `err`, so a shell script that captures
// the output gets an empty string and status 1.
int getCommand(PrefsStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    for (const PrefEntry& e : store.entries()) {
        if (e.key == key) {
            out << formatValue(e) << '\n';
            return kDone;
        }
    }
    err << "prefs: no key \"" << key << "\"\n";
    return kFailed;
}

// The value is parsed in full before the store is touched, so a refused one changes nothing. A bad
// kind gives kFailed rather than kUsage, since the word count was right.
int setCommand(PrefsStore& store, const std::string& key, const std::string& kind, const std::string& text,
               std::ostream& err) {
    if (kind == "int") {
        const std::optional<int> value = parseWhole<int>(text);
        if (!value) {
            err << "prefs: \"" << text << "\" is not a 32-bit int\n";
            return kFailed;
        }
        store.setInt(key, *value);
    } else if (kind == "float") {
        const std::optional<float> value = parseWhole<float>(text);
        // from_chars reads "inf" and "nan" as valid floats, so they have to be refused separately.
        if (!value || !std::isfinite(*value)) {
            err << "prefs: \"" << text << "\" is not a finite 32-bit float\n";
            return kFailed;
        }
        store.setFloat(key, *value);
    } else {
        err << "prefs: unknown kind \"" << kind << "\" (expected int or float)\n";
        return kFailed;
    }
    return commitStore(store, err) ? kDone : kFailed;
}

} // namespace

int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
    return runPrefsCommand(args, dataDir, std::cout, std::cerr);
}

int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err) {
    if (args.empty())
        return usage(err, "no command given");
    const std::string& command = args[0];
    // The count includes the command word itself: "get KEY" is 2 and "set KEY int 5" is 4. 0 can
    // stand for an unknown command because `args` is known not to be empty here.
    const std::size_t wanted = command == "list" || command == "erase-all" ? 1
                               : command == "get"                          ? 2
                               : command == "set"                          ? 4
                                                                           : 0;
    if (wanted == 0)
        return usage(err, "unknown command \"" + command + "\"");
    // The exact count is what lets the calls below index args[1] to args[3] without further tests.
    if (args.size() != wanted)
        return usage(err, "wrong number of arguments for \"" + command + "\"");

    PrefsStore store;
    if (!openStore(store, dataDir, err))
        return kFailed;
    if (command == "list")
        return listCommand(store, out);
    if (command == "get")
        return getCommand(store, args[1], out, err);
    if (command == "set")
        return setCommand(store, args[1], args[2], args[3], err);
    // Only erase-all gets this far: the other three commands have returned and unknown ones were
    // refused above.
    store.deleteAll();
    return commitStore(store, err) ? kDone : kFailed;
}

} // namespace gw
