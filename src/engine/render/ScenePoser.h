#pragma once
// ScenePoser: the pose an animator's current state gives a primitive model, as a matrix in
// the model root's local space (feet at the origin, +Z forward): "Walk" and "Run" bob and
// sway, "Attack" (and names starting with it) lunges forward, "Bark..." snaps the head
// forward, "Hit" flinches back, a death state (a name starting with
// "Death", "Die", "Dead" or "Fall", any variant) tips the model over backwards onto the ground, "Idle" (and "Idle_1", "Idle2", ...) breathes, a hiding state (a name ending in
// "hide" or "hidden") squats the model into a low mound and a rising one (ending in "_up" or
// "rise") grows it back to full height over the state. Unknown states stand still.

#include <glm/mat4x4.hpp>

#include <string_view>

namespace gw {

class ScenePoser {
public:
    // `normalizedTime` 0..1 through the state (looping states wrap).
    static glm::mat4 pose(std::string_view state, float normalizedTime);
};

} // namespace gw
