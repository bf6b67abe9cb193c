#pragma once
// NpcAttack: carries out one attack of an NPC when its controller tells it to fire: a melee
// blow when `melee` (the target within meleeRange), otherwise a shot along the line from the
// NPC's eyes to the target's aim point that lands when nothing else is in the way, the
// target is within shotRange and a draw of 0..1 is at most `accuracy`. A landed attack
// damages the player (FpsPlayer::ApplyDamage, melee flag set for blows) or the target NPC's
// damage component. A dead NPC (object named "Deadbody") does nothing.
//
// Published: Fire().

#include "engine/core/Component.h"

#include <string>

namespace gw {

class AudioSource;

class NpcAttack : public Component {
    GW_COMPONENT(NpcAttack, Component)
public:
    static void describe(TypeBuilder<NpcAttack>& t);

    bool melee = false;
    float damage = 10.f;       // hit points per landed attack
    float meleeRange = 2.5f;   // metres
    float shotRange = 60.f;    // metres
    float accuracy = 0.8f;     // chance 0..1 that an unobstructed shot lands
    Ref<AudioSource> audio;
    std::string fireClip;

    int32_t attacks = 0;       // attacks started
    int32_t landed = 0;        // attacks that hit

    void Fire() { attack(); }
    // True when the attack landed.
    bool attack();
};

} // namespace gw
