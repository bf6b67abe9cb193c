#pragma once
// Settings: the game's configuration that is not editor data — advertising ids, the feed
// endpoint and its user and password, the store details page, the package identifier, the
// advertising stand-in's behaviour, key bindings. Read from settings.json in the
// configuration folder ($XDG_CONFIG_HOME/gravewatch, else ~/.config/gravewatch; --config
// overrides); every key can be overridden by an environment variable GRAVEWATCH_<KEY>
// (the key upper-cased, other characters than letters and digits as '_').
//
// A missing or unreadable file is not an error: each feature that needs a missing setting
// turns itself off with one log line (see `require`). Secret values (keys containing
// "password", "secret" or "token") are never logged, shown or written back.

#include "engine/core/EngineService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace gw {

class Engine;

class Settings final : public EngineService {
public:
    explicit Settings(Engine&) {}

    // The default file: $XDG_CONFIG_HOME/gravewatch/settings.json, else ~/.config/...;
    // empty when neither variable is set.
    static std::filesystem::path defaultFile();
    // Reads the file (missing: nothing set, silently; unreadable or bad JSON: logged, nothing
    // set). Environment overrides apply whatever the file holds.
    void load(const std::filesystem::path& file);
    // Sets a value from code (tests, the app's defaults). Environment overrides still win.
    void set(const std::string& key, nlohmann::json value);

    std::optional<std::string> text(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    // The raw value of `key` (an object or list such as the key bindings).
    std::optional<nlohmann::json> json(std::string_view key) const { return value(key); }
    // The text of `key`, or nothing after one log line "<feature> is off: setting <key> is
    // not set" (once per key and feature).
    std::optional<std::string> require(std::string_view key, std::string_view feature) const;

    static bool isSecret(std::string_view key);
    static std::string environmentName(std::string_view key);  // "feed_user" -> "GRAVEWATCH_FEED_USER"
    // Every key with its value, secrets shown as "(set)".
    std::string describe() const;

private:
    std::optional<nlohmann::json> value(std::string_view key) const;

    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace gw
