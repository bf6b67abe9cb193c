#include "app/InputScriptCommands.h"

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/render/KeyBindings.h"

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
        releaseAt_[action] = std::max(releaseAt_[action], now + 1 + frames);
        apply(action, true);
    }

    void beginFrame() override {
        const int64_t frame = engine_.clock().frameCount();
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

} // namespace

void addInputScriptCommands(ScriptDriver& driver) {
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
        if (end == args[1].c_str() || *end != '\0' || !(seconds >= 0.0) || seconds > 3600.0) {
            error = "hold needs a number of seconds from 0 to 3600, got '" + args[1] + "'";
            return false;
        }
        const int64_t frames = std::max<int64_t>(1, std::llround(seconds * 60.0));
        for (const std::string& action : actions) d.engine().service<ScriptKeys>().press(action, frames);
        return true;
    });
}

} // namespace gw
