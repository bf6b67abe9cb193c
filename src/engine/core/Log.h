#pragma once
// Log: the engine's one log. Every line goes to standard error through spdlog and,
// while an Engine exists, into its capture buffer, where tests read it back.
// Never printf from game code; use these.

#include <fmt/format.h>

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace gw {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    template <class... Args>
    static void debug(fmt::format_string<Args...> f, Args&&... args) { write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void info(fmt::format_string<Args...> f, Args&&... args) { write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void warning(fmt::format_string<Args...> f, Args&&... args) { write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void error(fmt::format_string<Args...> f, Args&&... args) { write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...)); }

    // A game line as the game writes it, e.g. Log::line("kill enemy  = " + std::to_string(n)).
    static void line(std::string_view text) { write(LogLevel::Info, std::string(text)); }

    static void write(LogLevel level, std::string message);

    // Lines below this level are neither printed nor captured. Default: Info.
    static void setLevel(LogLevel level);
    static LogLevel level();
    // Parses "debug", "info", "warning"/"warn", "error", "off". Returns false on anything else.
    static bool parseLevel(std::string_view text, LogLevel& out);
};

// The last lines logged while an Engine exists (at most `capacity`), for tests.
class LogCapture {
public:
    explicit LogCapture(std::size_t capacity = 20000) : capacity_(capacity) {}
    void push(LogLevel level, const std::string& message);
    void clear() { lines_.clear(); }
    const std::deque<std::string>& lines() const { return lines_; }
    // True when some captured line equals `text` exactly.
    bool contains(std::string_view text) const;
    // Number of captured lines equal to `text`.
    std::size_t count(std::string_view text) const;
    // True when some captured line contains `fragment`.
    bool containsFragment(std::string_view fragment) const;

private:
    std::size_t capacity_;
    std::deque<std::string> lines_;
};

} // namespace gw
