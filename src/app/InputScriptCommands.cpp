/*
 * Registers the script commands that act as a player's hands or set up a replay. Device commands
 * parse their words into an InputEvent and pass it to InputRouter. The key and hold commands skip
 * the router: they resolve a name to actions and give these to ScriptKeys, which presses them in
 * InputActions and releases them in beginFrame once their frame count is reached. The seed, screen
 * and step commands act on the random generator, the UI size and the driver's frame requests. A
 * handler that refuses its arguments returns false with the reason in the error string.
 */
#include "app/InputScriptCommands.h"

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRouter.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/UIService.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace gw {

namespace {

// Holds the script's keys and lets them go on the frame they are due, at the input step.
class ScriptKeys : public EngineService {
public:
    explicit ScriptKeys(Engine& engine) : engine_(engine) {}

    void press(const std::string& action, int64_t frames) {
        const int64_t now = engine_.clock().frameCount();
        // The extra 1 is there because the press takes effect in the next frame. A key command at
        // frame count 10 gives 10 + 1 + 1 = 12: frame 11 has it down and frame 12 lets it go.
        // Taking the maximum keeps a short press from cutting a longer hold of the same action; an
        // action not yet held starts from 0.
        releaseAt_[action] = std::max(releaseAt_[action], now + 1 + frames);
        apply(action, true);
    }

    void beginFrame() override {
        const int64_t frame = engine_.clock().frameCount();
        // The iterator moves on either through erase or through the increment, never both, because
        // erasing invalidates the erased entry's iterator.
        for (auto it = releaseAt_.begin(); it != releaseAt_.end();) {
            if (frame >= it->second) {
                apply(it->first, false);
                it = releaseAt_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    // Directions need their own path because the input service takes movement as one vector. Each
    // change updates the remembered direction and rebuilds the whole vector, so releasing "right"
    // while "forward" is held goes from (1, 1) to (0, 1), and opposite directions cancel to 0.
    void apply(const std::string& action, bool down) {
        InputActions& input = engine_.service<InputActions>();
        if (action == "forward" || action == "backward" || action == "left" || action == "right") {
            moving_[action] = down;
            glm::vec2 move((moving_["right"] ? 1.0f : 0.0f) - (moving_["left"] ? 1.0f : 0.0f),
                           (moving_["forward"] ? 1.0f : 0.0f) - (moving_["backward"] ? 1.0f : 0.0f));
            input.setMove(InputSource::Script, move);
            return;
        }
        input.setButton(action, InputSource::Script, down);
    }

    Engine& engine_;
    std::map<std::string, int64_t> releaseAt_; // action -> first frame count that has it up
    std::map<std::string, bool> moving_;
};

// An action name stands for itself; a key name for every action it holds by default (the
// arrows move the player and the UI's focus alike).
bool actionsOf(const KeyBindings& bindings, const std::string& name, std::vector<std::string>& actions, std::string& error) {
    actions.clear();
    // Action names are tried first, so a word that is both an action and a key means just the
    // action.
    if (bindings.isAction(name)) {
        actions.push_back(name);
        return true;
    }
    for (const auto& [candidate, keys] : bindings.all())
        if (std::find(keys.begin(), keys.end(), name) != keys.end()) actions.push_back(candidate);
    if (!actions.empty()) return true;
    error = "unknown key or action '" + name + "'";
    return false;
}

// Accepts the word only if all of it is a finite number: "1.5" passes, while "1.5x", "nan", "inf"
// and an empty word are refused.
bool number(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
}

// Reads base 10 and must use up the whole word. A sign is allowed, so "-3" passes here and callers
// that need a lower limit check it themselves.
bool wholeNumber(const std::string& word, int64_t& out) {
    char* end = nullptr;
    out = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && end == word.c_str() + word.size();
}

// Reads the words at `at` and `at + 1` without checking the size, so the caller must know that
// both exist.
bool point(const std::vector<std::string>& a, std::size_t at, glm::vec2& out, std::string& error) {
    if (!number(a[at], out.x) || !number(a[at + 1], out.y)) {
        error = "expected a window point X Y in pixels, got '" + a[at] + " " + a[at + 1] + "'";
        return false;
    }
    return true;
}

bool downOrUp(const std::string& word, bool& down, std::string& error) {
    if (word != "down" && word != "up") {
        error = "expected down or up, got '" + word + "'";
        return false;
    }
    down = word == "down";
    return true;
}

// 0 stands for an unknown word. The other numbers match those InputRecorder::commandFor turns back
// into names.
int mouseButtonOf(const std::string& word) { return word == "left" ? 1 : word == "right" ? 2 : word == "middle" ? 3 : 0; }

// mouse move DX DY [X Y] | mouse down|up left|right|middle X Y | mouse click X Y | mouse wheel up|down
bool mouseCommand(InputRouter& router, const std::vector<std::string>& a, std::string& e) {
    const std::string& what = a[0];
    if (what == "move" && (a.size() == 3 || a.size() == 5)) {
        glm::vec2 delta, at;
        if (!point(a, 1, delta, e)) return false;
        // Without X Y the pointer moves on from where it is: from (100, 100), "move 5 -3" ends at
        // (105, 97). With X Y, the next line replaces this value.
        at = router.pointer() + delta;
        if (a.size() == 5 && !point(a, 3, at, e)) return false;
        router.handle(InputEvent::mouseMotion(at, delta));
        return true;
    }
    if ((what == "down" || what == "up") && a.size() == 4) {
        const int button = mouseButtonOf(a[1]);
        glm::vec2 at;
        if (button == 0) {
            e = "mouse: expected left, right or middle, got '" + a[1] + "'";
            return false;
        }
        if (!point(a, 2, at, e)) return false;
        router.handle(InputEvent::mouseButton(button, what == "down", at));
        return true;
    }
    if (what == "click" && a.size() == 3) {
        glm::vec2 at;
        if (!point(a, 1, at, e)) return false;
        // Both events are handed over within one command, so no frame runs between press and
        // release.
        router.handle(InputEvent::mouseButton(1, true, at));
        router.handle(InputEvent::mouseButton(1, false, at));
        return true;
    }
    if (what == "wheel" && a.size() == 2 && (a[1] == "up" || a[1] == "down")) {
        router.handle(InputEvent::mouseWheel(a[1] == "up" ? 1.f : -1.f));
        return true;
    }
    e = "mouse: expected move DX DY [X Y], down|up BUTTON X Y, click X Y or wheel up|down";
    return false;
}

// pad down|up BUTTON | pad axis AXIS VALUE
bool padCommand(InputRouter& router, const std::vector<std::string>& a, std::string& e) {
    if (a[0] == "axis" && a.size() == 3) {
        static const std::map<std::string, PadAxis> axes = {
            {"leftx", PadAxis::LeftX}, {"lefty", PadAxis::LeftY}, {"rightx", PadAxis::RightX},
            {"righty", PadAxis::RightY}, {"lefttrigger", PadAxis::LeftTrigger}, {"righttrigger", PadAxis::RightTrigger}};
        auto it = axes.find(a[1]);
        float v = 0.f;
        // The axis name is tested first, so the iterator is used below only when it points at an
        // entry.
        if (it == axes.end() || !number(a[2], v) || v < -1.f || v > 1.f) {
            e = "pad axis: expected leftx|lefty|rightx|righty|lefttrigger|righttrigger and a value -1..1";
            return false;
        }
        router.handle(InputEvent::padAxis(it->second, v));
        return true;
    }
    bool down = false;
    // With a wrong word count downOrUp is not called and leaves no message, so the general usage
    // text is filled in. "pad press A" has the right count and keeps the more exact message about
    // down or up.
    if (a.size() != 2 || !downOrUp(a[0], down, e)) {
        if (e.empty()) e = "pad: expected down|up BUTTON or axis AXIS VALUE";
        return false;
    }
    router.handle(InputEvent::padButton("Pad " + a[1], down));
    return true;
}

// touch down|move|up FINGER X Y
bool touchCommand(InputRouter& router, const std::vector<std::string>& a, std::string& e) {
    // Any word other than down or move yields Up here; the check below refuses unknown words
    // before the phase is used.
    const TouchPhase phase = a[0] == "down" ? TouchPhase::Down : a[0] == "move" ? TouchPhase::Move : TouchPhase::Up;
    int64_t finger = 0;
    glm::vec2 at;
    if ((a[0] != "down" && a[0] != "move" && a[0] != "up") || !wholeNumber(a[1], finger)) {
        e = "touch: expected down|move|up FINGER X Y";
        return false;
    }
    if (!point(a, 2, at, e)) return false;
    router.handle(InputEvent::touch(phase, finger, at));
    return true;
}

} // namespace

// The two numbers after each name are the fewest and the most arguments it takes. Handlers index
// their arguments relying on these limits, so touchCommand can read four words unchecked; lowering
// a minimum means adding a size check to its handler.
void addInputScriptCommands(ScriptDriver& driver) {
    // Device events: they enter the game where the window's events do (InputRouter).
    driver.addCommand("mouse", 2, 5, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        return mouseCommand(d.engine().service<InputRouter>(), a, e);
    });
    // The name is passed on unchecked, so unlike the key command this one does not fail on a name
    // that has no action.
    driver.addCommand("keydown", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string&) {
        d.engine().service<InputRouter>().handle(InputEvent::key(a[0], true));
        return true;
    });
    driver.addCommand("keyup", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string&) {
        d.engine().service<InputRouter>().handle(InputEvent::key(a[0], false));
        return true;
    });
    driver.addCommand("pad", 2, 3, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        return padCommand(d.engine().service<InputRouter>(), a, e);
    });
    driver.addCommand("touch", 4, 4, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        return touchCommand(d.engine().service<InputRouter>(), a, e);
    });
    // What a recording needs to repeat a window run: its seed, its window size, its frames.
    driver.addCommand("seed", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        int64_t seed = 0;
        // Negative values are refused because the cast below would turn them into huge unsigned
        // seeds.
        if (!wholeNumber(a[0], seed) || seed < 0) {
            e = "seed: expected a whole number, got '" + a[0] + "'";
            return false;
        }
        d.engine().random().seed(static_cast<uint64_t>(seed));
        return true;
    });
    driver.addCommand("screen", 2, 2, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        glm::vec2 size;
        // Uses the point parser for width and height; its message about a window point is then
        // replaced by one about the size.
        if (!point(a, 0, size, e) || size.x < 160.f || size.y < 120.f) {
            e = "screen: expected a window size W H in pixels (at least 160 120)";
            return false;
        }
        d.engine().service<UIService>().setScreenSize(size.x, size.y);
        return true;
    });
    driver.addCommand("step", 1, 2, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        int64_t ns = 0, count = 1;
        // The count stays 1 unless a second word is given. "step 16666667 3" asks for three frames
        // of that length, while a zero step or a zero count is refused.
        if (!wholeNumber(a[0], ns) || ns <= 0 || ns > 1'000'000'000 || (a.size() == 2 && (!wholeNumber(a[1], count) || count < 1))) {
            e = "step: expected a frame step in nanoseconds (up to 1 s) and an optional count";
            return false;
        }
        d.requestFrames(count, ns);
        return true;
    });
    // One default table is shared by the two handlers below. They outlive this function, so they
    // hold it through a shared pointer.
    auto keys = std::make_shared<const KeyBindings>();
    driver.addCommand("key", 1, 1, [keys](ScriptDriver& d, const std::vector<std::string>& args, std::string& error) {
        std::vector<std::string> actions;
        if (!actionsOf(*keys, args[0], actions, error)) return false;
        for (const std::string& action : actions) d.engine().service<ScriptKeys>().press(action, 1);
        return true;
    });
    driver.addCommand("hold", 2, 2, [keys](ScriptDriver& d, const std::vector<std::string>& args, std::string& error) {
        std::vector<std::string> actions;
        if (!actionsOf(*keys, args[0], actions, error)) return false;
        char* end = nullptr;
        const double seconds = std::strtod(args[1].c_str(), &end);
        // Written as !(seconds >= 0.0) so that NaN is refused too, since it fails every
        // comparison. The upper limit also stops infinity before the value is rounded to an
        // integer.
        if (end == args[1].c_str() || *end != '\0' || !(seconds >= 0.0) || seconds > 3600.0) {
            error = "hold needs a number of seconds from 0 to 3600, got '" + args[1] + "'";
            return false;
        }
        // Seconds become frames at 60 per second, with at least one: 0.5 gives 30, and 0 still
        // gives a press of one frame.
        const int64_t frames = std::max<int64_t>(1, std::llround(seconds * 60.0));
        for (const std::string& action : actions) d.engine().service<ScriptKeys>().press(action, frames);
        return true;
    });
}

} // namespace gw
