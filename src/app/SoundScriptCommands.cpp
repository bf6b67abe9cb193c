/*
 * Registers a script check that compares how often the audio service started a clip with the count
 * the script asks for.
 */
#include "app/SoundScriptCommands.h"

#include "app/ScriptDriver.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"

#include <cstdlib>
#include <string>

namespace gw {

void addSoundScriptCommands(ScriptDriver& driver) {
    driver.addCommand("heard", 1, 2, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        long wanted = 1;
        if (a.size() == 2) {
            char* end = nullptr;
            wanted = std::strtol(a[1].c_str(), &end, 10);
            // strtol leaves end at the start when it read no digits, and before the terminator on
            // text such as "3x". An overflowing number comes back as LONG_MAX and fails the upper
            // limit.
            if (end == a[1].c_str() || *end != '\0' || wanted < 1 || wanted > 100000) {
                e = "heard: the count must be a whole number from 1, got '" + a[1] + "'";
                return false;
            }
        }
        const int times = d.engine().service<AudioService>().timesStarted(a[0]);
        if (times >= wanted) return true;
        e = "expected to hear " + a[0] + (wanted > 1 ? " " + std::to_string(wanted) + " times" : "") + ", it started " +
            std::to_string(times) + " time" + (times == 1 ? "" : "s");
        return false;
    });
}

} // namespace gw
