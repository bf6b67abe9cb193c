#pragma once
// ScriptDriver: runs scenario scripts against the game, headless or in a window.
//
// One command a line; '#' starts a comment; an argument with spaces is written in double
// quotes (\" inside). Consecutive lines run between two frames, before the next frame's
// input step; only `frames N` and `wait SECONDS` (real time, in frames of 1/60 s, so a
// wait passes while the game is frozen) let frames run. A bad line, an unknown object,
// type or method, or a failed expectation stops the run with "FILE:LINE: what differed".
//
// Built-in commands: frames, wait, call, load, pref set, print, expect (pref, scene, mouse,
// active, inactive, PATH.field == VALUE); the widget, key and player commands of
// UIScriptCommands.h, InputScriptCommands.h and PlayerScriptCommands.h. Other layers add
// theirs with addCommand().

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Engine;

class ScriptDriver {
public:
    // args: the words after the command name. Return false with `error` to stop the run.
    using Handler = std::function<bool(ScriptDriver& driver, const std::vector<std::string>& args, std::string& error)>;

    explicit ScriptDriver(Engine& engine);

    // Splits a line into words (quotes, escapes, comments); false with `error` on a bad line.
    static bool tokenize(std::string_view line, std::vector<std::string>& out, std::string& error);

    // Parses the whole script; false with `failure()` set on the first bad line.
    bool load(const std::string& fileName, const std::string& text);
    bool loadFile(const std::string& path);

    // Runs lines until one asks for frames (returned in framesToRun) or the script ends.
    // False when a line failed (see failure()).
    bool runUntilFrames(int64_t& framesToRun);
    bool finished() const { return next_ >= lines_.size(); }
    const std::string& failure() const { return failure_; }

    void addCommand(std::string name, std::size_t minArgs, std::size_t maxArgs, Handler handler);
    Engine& engine() { return engine_; }
    // Lets a command run frames before the next line (used by frames, wait and step), each
    // of `stepNs` nanoseconds (0: the fixed 1/60 s).
    void requestFrames(int64_t n, int64_t stepNs = 0) {
        pendingFrames_ += n;
        stepNs_ = stepNs;
    }
    // The step of the frames the last runUntilFrames() asked for (0: the fixed 1/60 s).
    int64_t frameStepNs() const { return stepNs_; }
    // Output of `print` and friends (standard output by default).
    std::function<void(const std::string&)> output;

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    struct Command {
        std::size_t minArgs, maxArgs;
        Handler handler;
    };
    void addBuiltins();
    bool fail(const Line& line, const std::string& what);

    Engine& engine_;
    std::string fileName_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    int64_t pendingFrames_ = 0;
    int64_t stepNs_ = 0;
    std::string failure_;
    std::map<std::string, Command, std::less<>> commands_;
};

} // namespace gw
