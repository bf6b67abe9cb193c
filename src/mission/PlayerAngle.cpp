/*
 * Publishes the two look limits and the starting look by name; the component has no behaviour of
 * its own.
 */
#include "mission/PlayerAngle.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(PlayerAngle)

void PlayerAngle::describe(TypeBuilder<PlayerAngle>& t)
{
    t.field("minimumX", &PlayerAngle::minimumX)
        .field("maximumX", &PlayerAngle::maximumX)
        .field("PlayerLookRation", &PlayerAngle::PlayerLookRation);
}

} // namespace gw
