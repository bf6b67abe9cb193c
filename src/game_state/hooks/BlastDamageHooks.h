#pragma once
// BlastDamageHooks: what the kit's explosives (grenades, barrels) call on each object in the
// blast that carries a body-part relay (Sample), which forwards to its root zombie.

namespace gw {

class BlastDamageHooks {
public:
    virtual ~BlastDamageHooks() = default;

    // Damage from an explosion, in hit points: the explosion's damage amount (>= 0). A zombie
    // with several relays in the blast receives one call per relay.
    virtual void applyDamage(float demageamount) = 0;

protected:
    BlastDamageHooks() = default;
    BlastDamageHooks(const BlastDamageHooks&) = default;
    BlastDamageHooks& operator=(const BlastDamageHooks&) = default;
};

} // namespace gw
