/*
 * Turns live input into a replayable script by interleaving event lines with frame steps. After
 * attach, the router hands over each event, while frameRan only counts frames of equal length. The
 * count is written as one step line when the length changes, an event arrives or the recording
 * closes, so the file keeps the order in which things happened. Output passes through write, which
 * goes quiet after the first failure.
 */
#include "app/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRouter.h"

#include <fmt/format.h>

namespace gw {

namespace {

// A word the script tokenizer reads back as it was.
std::string word(const std::string& s) {
    // Plain words go out as they are. An empty word, or one with a blank, quote, hash or
    // backslash, gets quotes, so Left Shift is written as "Left Shift" and stays one argument.
    if (!s.empty() && s.find_first_of(" \t\"#\\") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// Shortest text that reads back as the same float.
std::string num(float v) { return fmt::format("{}", v); }

const char* axisName(PadAxis axis) {
    switch (axis) {
    case PadAxis::LeftX: return "leftx";
    case PadAxis::LeftY: return "lefty";
    case PadAxis::RightX: return "rightx";
    case PadAxis::RightY: return "righty";
    case PadAxis::LeftTrigger: return "lefttrigger";
    case PadAxis::RightTrigger: return "righttrigger";
    }
    return "leftx";
}

} // namespace

// Each command written here is parsed by its counterpart in InputScriptCommands.cpp, so a change
// of wording or argument order has to be made in both.
std::string InputRecorder::commandFor(const InputEvent& e) {
    switch (e.kind) {
    case InputEventKind::MouseMotion:
        // The position is written as well as the motion, so a replay puts the pointer exactly
        // there and does not add up deltas.
        return "mouse move " + num(e.delta.x) + " " + num(e.delta.y) + " " + num(e.position.x) + " " + num(e.position.y);
    case InputEventKind::MouseButton: {
        const char* button = e.button == 1 ? "left" : e.button == 2 ? "right" : "middle";
        return std::string("mouse ") + (e.down ? "down " : "up ") + button + " " + num(e.position.x) + " " + num(e.position.y);
    }
    case InputEventKind::MouseWheel:
        return e.delta.y > 0.f ? "mouse wheel up" : "mouse wheel down";
    case InputEventKind::Key:
        return std::string(e.down ? "keydown " : "keyup ") + word(e.name);
    case InputEventKind::PadButton: {
        // The "Pad " prefix is dropped because padCommand puts it back: "Pad A" is recorded as
        // "pad down A".
        const std::string name = e.name.rfind("Pad ", 0) == 0 ? e.name.substr(4) : e.name;
        return std::string("pad ") + (e.down ? "down " : "up ") + word(name);
    }
    case InputEventKind::PadAxis:
        return std::string("pad axis ") + axisName(e.axis) + " " + num(e.value);
    case InputEventKind::Touch: {
        const char* phase = e.phase == TouchPhase::Down ? "down" : e.phase == TouchPhase::Up ? "up" : "move";
        return std::string("touch ") + phase + " " + std::to_string(e.finger) + " " + num(e.position.x) + " " + num(e.position.y);
    }
    }
    return "# ?";
}

bool InputRecorder::open(const std::string& path, uint64_t seed, int width, int height, const std::string& startOptions) {
    path_ = path;
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        Log::error("record: cannot write {}: the run is not recorded", path);
        return false;
    }
    write("# Input recorded from a window run, frame by frame.");
    write("# replay with: gravewatch --headless" + (startOptions.empty() ? std::string() : " " + startOptions) +
          " --data-dir EMPTY_FOLDER --script " + word(path));
    write("seed " + std::to_string(seed));
    write("screen " + std::to_string(width) + " " + std::to_string(height));
    return !failed_;
}

void InputRecorder::attach(InputRouter& router) {
    router_ = &router;
    // The callback captures this recorder, so close() has to unhook it before the recorder is
    // destroyed.
    router.onEvent = [this](const InputEvent& e) {
        // Frames counted so far ran before this event, so their step line must come first;
        // otherwise the replay would deliver the event too early.
        flushSteps();
        write(commandFor(e));
    };
}

void InputRecorder::frameRan(int64_t stepNs) {
    if (!out_.is_open()) return;
    // Only equal steps share a line. Steps of 16, 16 and 17 ns give "step 16 2" when the third
    // arrives, and the 17 waits with a count of 1.
    if (steps_ > 0 && stepNs != stepNs_) flushSteps();
    stepNs_ = stepNs;
    ++steps_;
}

void InputRecorder::flushSteps() {
    if (steps_ == 0) return;
    write(steps_ == 1 ? "step " + std::to_string(stepNs_) : "step " + std::to_string(stepNs_) + " " + std::to_string(steps_));
    steps_ = 0;
}

void InputRecorder::write(const std::string& line) {
    if (!out_.is_open() || failed_) return;
    out_ << line << '\n';
    // The stream is tested after each line, and the flag makes later calls return at once, so the
    // error is logged a single time.
    if (!out_) {
        failed_ = true;
        Log::error("record: writing {} failed; the recording stops here", path_);
    }
}

void InputRecorder::close() {
    if (router_) {
        router_->onEvent = nullptr;
        router_ = nullptr;
    }
    if (!out_.is_open()) return;
    // The last frames have no later event to push them out, so they are written before the file
    // closes.
    flushSteps();
    out_.close();
    Log::info("record: input written to {}", path_);
}

} // namespace gw
