#pragma once
// FpsInput: what the player's controls ask for this frame, read from the engine's input
// actions (keyboard, touch controls and scripts all write there). The kit reads input only
// through here.

#include "engine/input/InputActions.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace gw::fpsinput {

inline constexpr std::string_view Fire = InputAction::Fire;
inline constexpr std::string_view Aim = InputAction::Aim;
inline constexpr std::string_view Reload = InputAction::Reload;
inline constexpr std::string_view Jump = InputAction::Jump;
inline constexpr std::string_view Crouch = InputAction::Crouch;
inline constexpr std::string_view Grenade = InputAction::Grenade;
inline constexpr std::string_view Use = InputAction::Use;
inline constexpr std::string_view Switch = InputAction::Switch;
// Bound by the window's keys as well, though not among the engine's shared names.
inline constexpr std::string_view Sprint = "sprint";
inline constexpr std::string_view LeanLeft = "leanleft";
inline constexpr std::string_view LeanRight = "leanright";
// The kit's own: an on-screen button or a script.
inline constexpr std::string_view Melee = "melee";

// The stick beyond this tilt runs instead of walking (keys always run).
inline constexpr float kRunTilt = 0.75f;

// Movement stick: x strafe right, y forward, each -1..1.
glm::vec2 move();
// View turn this frame in look units (x right, y up).
glm::vec2 look();
// The player's controls are live (not during an intro or a cut-scene).
bool open();
bool held(std::string_view action);
bool pressed(std::string_view action);
bool released(std::string_view action);

} // namespace gw::fpsinput
