#include "kits/fps/FpsInput.h"

#include "engine/core/Engine.h"

#if __has_include("engine/input/InputActions.h")
#include "engine/input/InputActions.h"
#define GW_FPS_HAS_INPUT 1
#else
#define GW_FPS_HAS_INPUT 0
#endif

namespace gw::fpsinput {

#if GW_FPS_HAS_INPUT
namespace {
InputActions& actions() { return Engine::current().service<InputActions>(); }
} // namespace

glm::vec2 move() { return actions().move(); }
glm::vec2 look() { return actions().look(); }
bool held(std::string_view action) { return actions().held(action); }
bool pressed(std::string_view action) { return actions().pressed(action); }
bool released(std::string_view action) { return actions().released(action); }
#else
glm::vec2 move() { return {}; }
glm::vec2 look() { return {}; }
bool held(std::string_view) { return false; }
bool pressed(std::string_view) { return false; }
bool released(std::string_view) { return false; }
#endif

} // namespace gw::fpsinput
