#pragma once
// ZombieHooks: what the kit's weapon calls on a simple zombie (AI_For_Zombie) when a shot
// hits an object on layer 13 that carries it. Applied independently of the kit's own NPC
// damage handling and of HeadShotHooks on the same hit.

namespace gw {

class ZombieHooks {
public:
    virtual ~ZombieHooks() = default;

    // Damage the zombie by `demage` hit points: the weapon's damage value, or its melee
    // damage for a melee strike. Expected >= 0. A dead zombie ignores it; the hit that brings
    // it to 0 or below kills it and reports the kill exactly once.
    virtual void ApplyDemange(float demage) = 0;

protected:
    ZombieHooks() = default;
    ZombieHooks(const ZombieHooks&) = default;
    ZombieHooks& operator=(const ZombieHooks&) = default;
};

} // namespace gw
