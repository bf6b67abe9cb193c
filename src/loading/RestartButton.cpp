/*
 * Restart asks the current engine's scene manager for a scene by name, so it depends on no build
 * number.
 */
#include "loading/RestartButton.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"

namespace gw {

GW_REGISTER_COMPONENT(RestartButton)

void RestartButton::describe(TypeBuilder<RestartButton>& t) { t.method("Restart", &RestartButton::Restart); }

void RestartButton::Restart() { Engine::current().scenes().LoadScene("demo"); }

} // namespace gw
