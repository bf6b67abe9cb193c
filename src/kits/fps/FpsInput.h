#pragma once
// FpsInput: what the player's controls ask for this frame, read from the engine's input
// actions (keyboard, touch controls and scripts all write there). The kit reads input only
// through here. Action names beyond the engine's shared ones are the kit's own.

#include <glm/vec2.hpp>

#include <string_view>

namespace gw::fpsinput {

inline constexpr std::string_view Fire = "fire";
inline constexpr std::string_view Aim = "aim";
inline constexpr std::string_view Reload = "reload";
inline constexpr std::string_view Jump = "jump";
inline constexpr std::string_view Crouch = "crouch";
inline constexpr std::string_view Grenade = "grenade";
inline constexpr std::string_view Use = "use";
inline constexpr std::string_view Switch = "switch";
// The kit's own actions.
inline constexpr std::string_view Sprint = "sprint";
inline constexpr std::string_view Run = "run";
inline constexpr std::string_view Melee = "melee";
inline constexpr std::string_view LeanLeft = "leanLeft";
inline constexpr std::string_view LeanRight = "leanRight";

// Movement stick: x strafe right, y forward, each -1..1.
glm::vec2 move();
// View turn this frame in look units (x right, y up).
glm::vec2 look();
bool held(std::string_view action);
bool pressed(std::string_view action);
bool released(std::string_view action);

} // namespace gw::fpsinput
