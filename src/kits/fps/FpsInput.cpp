#include "kits/fps/FpsInput.h"

#include "engine/core/Engine.h"

namespace gw::fpsinput {

namespace {
InputActions& actions() { return Engine::current().service<InputActions>(); }
} // namespace

glm::vec2 move() { return actions().move(); }
glm::vec2 look() { return actions().look(); }
bool held(std::string_view action) { return actions().held(action); }
bool pressed(std::string_view action) { return actions().pressed(action); }
bool released(std::string_view action) { return actions().released(action); }

} // namespace gw::fpsinput
