/*
 * Passes every query on to the engine's InputActions, but only while FpsInputGate is open; a
 * closed gate reads as a zero vector or false, so callers need no gate check of their own.
 */
#include "kits/fps/FpsInput.h"

#include "engine/core/Engine.h"
#include "kits/fps/FpsInputGate.h"

namespace gw::fpsinput {

namespace {
InputActions& actions() { return Engine::current().service<InputActions>(); }
} // namespace

bool open() { return Engine::current().service<FpsInputGate>().open(); }

glm::vec2 move() { return open() ? actions().move() : glm::vec2(0.f); }
glm::vec2 look() { return open() ? actions().look() : glm::vec2(0.f); }
bool held(std::string_view action) { return open() && actions().held(action); }
bool pressed(std::string_view action) { return open() && actions().pressed(action); }
bool released(std::string_view action) { return open() && actions().released(action); }

} // namespace gw::fpsinput
