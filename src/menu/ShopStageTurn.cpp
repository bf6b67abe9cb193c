/*
 * Adds a small turn to the object's local rotation on each update, sized by the unscaled time
 * since the last one.
 */
#include "menu/ShopStageTurn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"

#include <glm/gtc/quaternion.hpp>

namespace gw {

GW_REGISTER_COMPONENT(ShopStageTurn)

void ShopStageTurn::describe(TypeBuilder<ShopStageTurn>& t)
{
    t.field("degreesPerSecond", &ShopStageTurn::degreesPerSecond);
}

void ShopStageTurn::Update()
{
    const float seconds = static_cast<float>(nsToSeconds(Engine::current().clock().unscaledDeltaNs()));
    Transform& t = gameObject()->transform();
    const glm::quat turn = glm::angleAxis(glm::radians(degreesPerSecond * seconds), glm::vec3(0.f, 1.f, 0.f));
    // Multiplying from the left turns about the parent's vertical axis, so a tilted model keeps
    // its tilt.
    t.setLocalRotation(turn * t.localRotation());
}

} // namespace gw
