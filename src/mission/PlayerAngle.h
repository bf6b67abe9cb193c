#pragma once
// PlayerAngle: the look limits and starting look of a mission's start position; the level
// builder copies them into the kit's look control when it places the player.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace gw {

class PlayerAngle : public Component {
    GW_COMPONENT(PlayerAngle, Component)
public:
    static void describe(TypeBuilder<PlayerAngle>& t);

    float minimumX = -360.f;  // degrees
    float maximumX = 360.f;   // degrees
    glm::vec3 PlayerLookRation{0.f};
};

} // namespace gw
