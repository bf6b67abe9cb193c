/*
 * Connects script lines to the widget actions of the UI layer. Each command checks its own
 * arguments, resolves the object path, runs the action and passes the result through finish(),
 * which decides whether the run goes on.
 */
#include "app/UIScriptCommands.h"

#include "app/ScriptDriver.h"
#include "app/ScriptPath.h"
#include "engine/core/Log.h"
#include "engine/ui/UIActions.h"

#include <cmath>
#include <cstdlib>

namespace gw {

namespace {

// An error in the result stops the script, while an action that was valid but had no effect only
// logs its note and counts as success.
bool finish(const UIActionResult& r, const std::string& command, std::string& error) {
    if (!r.ok()) {
        error = r.error;
        return false;
    }
    if (!r.done) Log::warning("script {}: nothing happened, {}", command, r.note);
    return true;
}

} // namespace

void addUIScriptCommands(ScriptDriver& driver) {
    driver.addCommand("click", 1, 1, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        GameObject* go = resolveScriptPath(a[0], e);
        // On a null object, e already holds the reason from the path lookup, and && keeps the
        // pointer from being dereferenced.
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
        // strtof also reads "nan" and "inf", and overflows to infinity, hence the finite test.
        if (a[1].empty() || end != a[1].c_str() + a[1].size() || !std::isfinite(value)) {
            e = "slide: expected a number, got '" + a[1] + "'";
            return false;
        }
        GameObject* go = resolveScriptPath(a[0], e);
        return go && finish(UIActions::slide(*go, value), "slide " + a[0], e);
    });
}

} // namespace gw
