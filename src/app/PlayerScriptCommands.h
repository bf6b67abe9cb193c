#pragma once

namespace gw {

class ScriptDriver;

// Adds the commands that stand the player somewhere and point its view, for both runners:
//   place PATH X Y Z   the object's world position, metres (for "FPS Player": its capsule
//                      centre, about 1 m above the ground)
//   aim PATH           turns the player's look control (the MouseLook on "FPS Camera") so
//                      that "Weapon Camera" looks at the object's world position, as a
//                      player would by dragging the view; the pitch keeps the control's limits
// A missing object, look control or weapon camera, a bad number, or a target at the camera's
// own position stops the run.
void addPlayerScriptCommands(ScriptDriver& driver);

} // namespace gw
