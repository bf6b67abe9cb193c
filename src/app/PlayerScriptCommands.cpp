/*
 * Adds the script commands that put an object at a world position and turn the player's view
 * towards a target. Both act at once and ask for no frames. On failure they return false with a
 * message in `e`, which stops the script.
 */
#include "app/PlayerScriptCommands.h"

#include "app/ScriptDriver.h"
#include "app/ScriptPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/fps/MouseLook.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <cstdlib>

namespace gw {

namespace {

// The whole word must be used up, so "1.5m" fails, and so do "nan", "inf" and numbers too large
// for a float.
bool parseMetres(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(out);
}

// The three numbers are read into a local first, so a bad Z leaves the object where it was.
bool place(const std::vector<std::string>& a, std::string& e) {
    GameObject* go = resolveScriptPath(a[0], e);
    if (!go) return false;
    glm::vec3 at{0.f};
    for (int i = 0; i < 3; ++i) {
        if (!parseMetres(a[static_cast<std::size_t>(i) + 1], at[i])) {
            e = "place: '" + a[static_cast<std::size_t>(i) + 1] + "' is not a number of metres";
            return false;
        }
    }
    go->transform().setPosition(at);
    return true;
}

bool aim(const std::vector<std::string>& a, std::string& e) {
    GameObject* target = resolveScriptPath(a[0], e);
    if (!target) return false;
    GameObject* lookObject = GameObject::Find("FPS Camera").get();
    MouseLook* look = lookObject ? lookObject->GetComponent<MouseLook>().get() : nullptr;
    GameObject* eye = GameObject::Find("Weapon Camera").get();
    if (!look || !eye) {
        e = std::string("aim: no ") + (look ? "\"Weapon Camera\"" : "look control on \"FPS Camera\"") + " in the scene";
        return false;
    }
    const glm::vec3 d = target->transform().position() - eye->transform().position();
    const float across = std::sqrt(d.x * d.x + d.z * d.z);
    // With no distance there is no direction to turn to. A target straight above or below still
    // passes, because its height difference gives a pitch.
    if (across < 1e-4f && std::abs(d.y) < 1e-4f) {
        e = "aim: '" + a[0] + "' is where the weapon camera is";
        return false;
    }
    // Yaw 0 looks along +z, 90 along +x; pitch is up positive.
    look->rotationY = glm::degrees(std::atan2(d.x, d.z));
    // For d = (3, 4, 0), `across` is 3, so the yaw is 90 degrees and the pitch atan2(4, 3), about
    // 53.
    look->rotationX = glm::degrees(std::atan2(d.y, across));
    look->Look({0.f, 0.f});
    return true;
}

} // namespace

void addPlayerScriptCommands(ScriptDriver& driver) {
    driver.addCommand("place", 4, 4, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) { return place(a, e); });
    driver.addCommand("aim", 1, 1, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) { return aim(a, e); });
}

} // namespace gw
