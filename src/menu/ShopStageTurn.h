#pragma once
// ShopStageTurn: turns a gun model slowly about the vertical axis on the shop's stage, so
// the player sees it from every side. Turns in REAL time (the stage turns whatever the game's
// time scale), `degreesPerSecond` (negative turns the other way).

#include "engine/core/Component.h"

namespace gw {

class ShopStageTurn : public Component {
    GW_COMPONENT(ShopStageTurn, Component)
public:
    static void describe(TypeBuilder<ShopStageTurn>& t);

    float degreesPerSecond = 24.0f;

protected:
    void Update() override;
};

} // namespace gw
