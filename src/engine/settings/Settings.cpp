/*
 * Keeps the settings in one JSON object and reads them as text, numbers or flags. The typed
 * readers all go through value, which asks the environment first and the stored object second, so
 * an override wins over both load and set. Overrides arrive as strings, which is why number and
 * flag also parse text. A value that does not fit the requested type gives nothing, just like a
 * missing one.
 */
#include "engine/settings/Settings.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace gw {

std::filesystem::path Settings::defaultFile() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "gravewatch" / "settings.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "gravewatch" / "settings.json";
    return {};
}

void Settings::load(const std::filesystem::path& file) {
    if (file.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("Settings: cannot read {}; using defaults", file.string());
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::warning("Settings: {} is not a JSON object; using defaults", file.string());
        return;
    }
    // Merges key by key: the file replaces keys set earlier, and keys it doesn't mention stay.
    for (auto it = doc.begin(); it != doc.end(); ++it) values_[it.key()] = it.value();
    Log::info("Settings: read {} ({} keys)", file.string(), doc.size());
}

void Settings::set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

std::string Settings::environmentName(std::string_view key) {
    std::string name = "GRAVEWATCH_";
    // The casts matter because isalnum and toupper are undefined for negative char values.
    // Different keys can share a variable: "a.b" and "a-b" both give GRAVEWATCH_A_B.
    for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
    return name;
}

bool Settings::isSecret(std::string_view key) {
    std::string lower;
    for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("password") != std::string::npos || lower.find("secret") != std::string::npos ||
           lower.find("token") != std::string::npos;
}

std::optional<nlohmann::json> Settings::value(std::string_view key) const {
    // A variable that is set but empty still hides the stored value; require then treats it as
    // missing.
    if (const char* env = std::getenv(environmentName(key).c_str()); env) return nlohmann::json(std::string(env));
    auto it = values_.find(std::string(key));
    if (it == values_.end() || it->is_null()) return std::nullopt;
    return *it;
}

std::optional<std::string> Settings::text(std::string_view key) const {
    auto v = value(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    if (v->is_number() || v->is_boolean()) return v->dump();
    return std::nullopt;
}

std::optional<double> Settings::number(std::string_view key) const {
    auto v = value(key);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // The whole string must be used up: "1.5" gives 1.5, "1.5x" gives nothing.
        if (!s.empty() && end == s.c_str() + s.size()) return d;
    }
    return std::nullopt;
}

// Any non-zero integer is true. Words match in lower case only, so "TRUE" gives nothing.
std::optional<bool> Settings::flag(std::string_view key) const {
    auto v = value(key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) return v->get<long long>() != 0;
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
        if (s == "0" || s == "false" || s == "no" || s == "off") return false;
    }
    return std::nullopt;
}

std::optional<std::string> Settings::require(std::string_view key, std::string_view feature) const {
    auto t = text(key);
    if (t && !t->empty()) return t;
    // The line break keeps feature and key apart, so different pairs don't run together into the
    // same mark.
    std::string mark = std::string(feature) + '\n' + std::string(key);
    if (reported_.insert(mark).second)
        Log::info("{} is off: setting {} is not set (settings.json or {})", feature, key, environmentName(key));
    return std::nullopt;
}

// Lists only what load and set stored; environment overrides don't appear.
std::string Settings::describe() const {
    std::string out;
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        std::string shown = isSecret(it.key()) ? "(set)" : it.value().dump();
        out += it.key() + " = " + shown + "\n";
    }
    return out;
}

} // namespace gw
