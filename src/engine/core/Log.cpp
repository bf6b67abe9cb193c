/*
 * Filters log messages by one process-wide level, prints the survivors to standard error and
 * copies them into the current engine's capture buffer. The formatting helpers in the header all
 * end in write(), so its level check governs both outputs. The capture keeps bare message text,
 * without the printed time and level prefix.
 */
#include "engine/core/Log.h"

#include "engine/core/Engine.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace gw {

namespace {
std::atomic<LogLevel> g_level{LogLevel::Info};

// Built on first use and kept, since spdlog refuses to register a second logger of the same name.
spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> l = [] {
        auto made = spdlog::stderr_color_mt("gravewatch");
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Lets everything through, leaving g_level as the sole filter.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *l;
}

spdlog::level::level_enum toSpd(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}
}  // namespace

void Log::write(LogLevel level, std::string message) {
    if (level < g_level.load()) return;
    // The message goes in as an argument, so braces inside it are not read as format fields.
    logger().log(toSpd(level), "{}", message);
    if (Engine* e = Engine::currentOrNull()) e->log().push(level, message);
}

void Log::setLevel(LogLevel level) { g_level.store(level); }
LogLevel Log::level() { return g_level.load(); }

// Matching is case-sensitive, and `out` keeps its old value on failure.
bool Log::parseLevel(std::string_view t, LogLevel& out) {
    if (t == "debug" || t == "trace") out = LogLevel::Debug;
    else if (t == "info") out = LogLevel::Info;
    else if (t == "warning" || t == "warn") out = LogLevel::Warning;
    else if (t == "error") out = LogLevel::Error;
    else if (t == "off") out = LogLevel::Off;
    else return false;
    return true;
}

void LogCapture::push(LogLevel, const std::string& message) {
    // Drops the oldest line at capacity.
    if (lines_.size() >= capacity_) lines_.pop_front();
    lines_.push_back(message);
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l == text; });
}

std::size_t LogCapture::count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l == text; }));
}

bool LogCapture::containsFragment(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

} // namespace gw
