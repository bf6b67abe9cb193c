#pragma once
// BodyPart: a hit collider of an NPC (head, chest, legs) with its shot-area text ("HeadShot"
// on heads). A player's hit passes its damage to the NPC's damage component; when that hit
// leaves the NPC without hit points, the part reports SaveTotalHeadShoot(ShotArea) to the
// mission manager. Published: Hit(float damage, object attacker).

#include "engine/core/Component.h"

#include <string>

namespace gw {

class NpcDamage;

class BodyPart : public Component {
    GW_COMPONENT(BodyPart, Component)
public:
    static void describe(TypeBuilder<BodyPart>& t);

    std::string ShotArea;
    float damageFactor = 1.f;  // multiplies the hit's damage (>= 0)
    Ref<NpcDamage> npc;        // the damage component above this part when unset

    // `damage` hit points from `attacker`. True when this hit killed the NPC.
    bool Hit(float damage, GameObject* attacker);

protected:
    void Awake() override;
};

} // namespace gw
