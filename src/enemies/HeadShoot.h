#pragma once
// HeadShoot: the head collider of a simple zombie. Every hit on it counts as a head shot
// (GP_manager.SaveTotalHeadShoot("HeadShot") on "GP_Manager", while
// PlayerPref::is_apply_chang), also one that does not kill and one on an already dead zombie
// whose head collider is still there; then the same damage goes to the zombie the head
// belongs to (see ZombieOwner.h).

#include "engine/core/Component.h"
#include "game_state/hooks/HeadShotHooks.h"

namespace gw {

class HeadShoot : public Component, public HeadShotHooks {
    GW_COMPONENT(HeadShoot, Component)
public:
    static void describe(TypeBuilder<HeadShoot>& t);

    void HeadShotf(float demange) override;
};

} // namespace gw
