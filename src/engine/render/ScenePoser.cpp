/*
 * Turns a state name and a progress value into one matrix that moves the whole model as a rigid or
 * scaled piece. The name goes through a chain of exact, prefix and suffix tests, and the first
 * match decides, so "Idle_hide" hides rather than breathes. No match leaves the identity matrix.
 * Nothing is stored between calls: the same name and time give the same pose.
 */
#include "engine/render/ScenePoser.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
bool isAny(std::string_view state, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), state) != names.end();
}
bool startsWithAny(std::string_view state, std::initializer_list<std::string_view> starts) {
    return std::any_of(starts.begin(), starts.end(), [state](std::string_view s) { return state.starts_with(s); });
}
bool endsWithAny(std::string_view state, std::initializer_list<std::string_view> ends) {
    return std::any_of(ends.begin(), ends.end(), [state](std::string_view e) { return state.ends_with(e); });
}
constexpr float kMoundHeight = 0.12f;  // of the model's full height, while hidden
} // namespace

glm::mat4 ScenePoser::pose(std::string_view state, float normalizedTime) {
    // Values past the end hold the last pose; wrapping a looping state is up to the caller.
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    const float pi = glm::pi<float>();
    glm::mat4 m(1.0f);
    if (isAny(state, {"Walk", "walk", "Run", "run"})) {
        const bool run = state == "Run" || state == "run";
        const float steps = 2.0f; // two steps per cycle
        // The phase runs from 0 to 2 pi. The absolute sine lifts the body twice while the signed
        // one leans it to each side once: a walk at t = 0.25 is up 0.05 with 3 degrees of sway,
        // and at t = 0.75 up 0.05 with -3 degrees.
        const float phase = t * steps * pi;
        const float bob = std::abs(std::sin(phase)) * (run ? 0.09f : 0.05f);
        const float sway = std::sin(phase) * (run ? 4.0f : 3.0f);
        m = glm::translate(m, glm::vec3(0.0f, bob, 0.0f));
        // glm multiplies on the right, so the rotation acts on the model first, about its feet,
        // and the lift follows.
        m = glm::rotate(m, glm::radians(sway), glm::vec3(0, 0, 1));
        if (run) m = glm::rotate(m, glm::radians(8.0f), glm::vec3(1, 0, 0));
    } else if (startsWithAny(state, {"Attack", "attack"})) {
        // variants too ("attackoncar1")
        const float lunge = std::sin(t * pi);
        // Half a sine wave is zero at both ends, so the model starts and finishes upright. The
        // peak is at t = 0.5: 0.35 forward and 18 degrees of lean.
        m = glm::translate(m, glm::vec3(0.0f, 0.0f, 0.35f * lunge));
        m = glm::rotate(m, glm::radians(18.0f * lunge), glm::vec3(1, 0, 0));
    } else if (isAny(state, {"Hit", "hit"})) {
        // a flinch back from the round that landed
        const float flinch = std::sin(t * pi);
        m = glm::translate(m, glm::vec3(0.0f, 0.0f, -0.12f * flinch));
        m = glm::rotate(m, glm::radians(-12.0f * flinch), glm::vec3(1, 0, 0));
    } else if (startsWithAny(state, {"Death", "death", "Die", "die", "Dead", "dead", "Fall", "fall"})) {
        // numbered variants ("death1", "Die forward") fall the same way
        // falls over in the first 60% of the state, then lies still
        const float fall = std::min(1.0f, t / 0.6f);
        // Fast at first, slowing toward the ground. At t = 0.3, fall is 0.5 and eased is 0.75, so
        // the model is tipped by 66 of its 88 degrees.
        const float eased = 1.0f - (1.0f - fall) * (1.0f - fall);
        m = glm::translate(m, glm::vec3(0.0f, 0.0f, -0.15f * eased));
        m = glm::rotate(m, glm::radians(-88.0f * eased), glm::vec3(1, 0, 0));
    } else if (endsWithAny(state, {"hide", "Hide", "hidden", "Hidden"})) {
        m = glm::scale(m, glm::vec3(1.15f, kMoundHeight, 1.15f));
    } else if (endsWithAny(state, {"_up", "rise", "Rise"})) {
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        // At t = 0 this equals the hiding pose, so rising out of the mound does not jump, and at t
        // = 1 it is the identity. Halfway, eased is 0.75 and the height 0.12 + 0.88 * 0.75 = 0.78.
        const float h = kMoundHeight + (1.0f - kMoundHeight) * eased;
        m = glm::scale(m, glm::vec3(1.15f - 0.15f * eased, h, 1.15f - 0.15f * eased));
    } else if (startsWithAny(state, {"Bark", "bark"})) {
        // the head snaps forward with every bark, four barks a cycle
        const float snap = std::abs(std::sin(t * 4.0f * pi));
        m = glm::translate(m, glm::vec3(0.0f, 0.0f, 0.06f * snap));
        m = glm::rotate(m, glm::radians(-10.0f * snap), glm::vec3(1, 0, 0));
    } else if (startsWithAny(state, {"Idle", "idle", "Idlle"})) {
        // numbered variants ("Idle_1", "Idle2") breathe the same way
        const float breathe = 1.0f + 0.015f * std::sin(t * 2.0f * pi);
        // Scales about the origin, where the feet are, so they stay on the ground while the height
        // changes by 1.5 percent either way.
        m = glm::scale(m, glm::vec3(1.0f, breathe, 1.0f));
    }
    return m;
}

} // namespace gw
