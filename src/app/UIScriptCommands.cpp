#include "app/UIScriptCommands.h"

#include "app/ScriptDriver.h"
#include "app/ScriptPath.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIService.h"

#include <cmath>
#include <cstdlib>

namespace gw {

namespace {

bool finish(const UIActionResult& r, const std::string& command, std::string& error) {
    if (!r.ok()) {
        error = r.error;
        return false;
    }
    if (!r.done) Log::warning("script {}: nothing happened, {}", command, r.note);
    return true;
}

// Reads args[from..from+count) as finite numbers.
bool numbers(const std::vector<std::string>& a, std::size_t from, std::size_t count, float* out, const char* command,
             std::string& error) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& s = a[from + i];
        char* end = nullptr;
        out[i] = std::strtof(s.c_str(), &end);
        if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(out[i])) {
            error = std::string(command) + ": expected a number, got '" + s + "'";
            return false;
        }
    }
    return true;
}

UIService& ui() { return Engine::current().service<UIService>(); }

} // namespace

void addUIScriptCommands(ScriptDriver& driver) {
    driver.addCommand("click", 1, 1, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        GameObject* go = resolveScriptPath(a[0], e);
        return go && finish(UIActions::click(*go), "click " + a[0], e);
    });
    driver.addCommand("toggle", 2, 2, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        if (a[1] != "on" && a[1] != "off") {
            e = "toggle: expected on or off, got '" + a[1] + "'";
            return false;
        }
        GameObject* go = resolveScriptPath(a[0], e);
        return go && finish(UIActions::toggle(*go, a[1] == "on"), "toggle " + a[0], e);
    });
    driver.addCommand("slide", 2, 2, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        char* end = nullptr;
        const float value = std::strtof(a[1].c_str(), &end);
        if (a[1].empty() || end != a[1].c_str() + a[1].size() || !std::isfinite(value)) {
            e = "slide: expected a number, got '" + a[1] + "'";
            return false;
        }
        GameObject* go = resolveScriptPath(a[0], e);
        return go && finish(UIActions::slide(*go, value), "slide " + a[0], e);
    });
    // Pointer commands at screen points (pixels from the top-left of the 1280 x 720 screen
    // headless), through the same path as the window's mouse.
    driver.addCommand("tap", 2, 2, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        float p[2];
        if (!numbers(a, 0, 2, p, "tap", e)) return false;
        ui().tap({p[0], p[1]});
        return true;
    });
    driver.addCommand("wheel", 3, 3, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        float p[3];
        if (!numbers(a, 0, 3, p, "wheel", e)) return false;
        if (!ui().scroll({p[0], p[1]}, p[2])) Log::warning("script wheel: no scrolling list at {}, {}", p[0], p[1]);
        return true;
    });
    driver.addCommand("drag", 4, 4, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        float p[4];
        if (!numbers(a, 0, 4, p, "drag", e)) return false;
        const glm::vec2 from{p[0], p[1]}, to{p[2], p[3]};
        UIService& service = ui();
        service.pointerDown(-1, from);
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) service.pointerMove(-1, from + (to - from) * (static_cast<float>(i) / kSteps));
        service.pointerUp(-1, to);
        return true;
    });
}

} // namespace gw
