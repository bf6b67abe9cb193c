#pragma once
// Explosive: a thrown grenade or an exploding barrel. It explodes when its fuse burns down
// (Arm, scaled time) or when shots take its hit points (barrels). The explosion, at this
// object's position:
//  - calls BlastDamageHooks::applyDamage(damage) once on every component implementing it
//    (the zombies' body-part relays) on a collider within `radius` metres;
//  - damages each NPC damage component and the player within the blast once, by damage ×
//    (1 − distance / radius), credited to `owner` (the player for grenades);
//  - sets off other explosives in the blast 0.1 s later (scaled time);
//  - pushes rigid bodies away by `force`;
//  - shows the explosion through the player's weapon effects;
//  - when `repeatable`, asks the object tagged "generator" for the next barrel
//    (BarrelGeneratorHooks::GenerateBarrelaftersometime).
// Afterwards a grenade is destroyed and a barrel (deactivateOnExplode) is switched off; a
// barrel switched on again is whole again.
//
// Set pieces: with explodeOnTouch a land mine goes off when the player's capsule enters the
// trigger collider on its object; with fuseOnEnable >= 0 an explosive arms itself with that
// fuse each time it is switched on (a blast template that goes off where it is created).
//
// Published: Explode(), TakeDamage(float).

#include "engine/core/Component.h"

namespace gw {

class Explosive : public Component {
    GW_COMPONENT(Explosive, Component)
public:
    static void describe(TypeBuilder<Explosive>& t);

    float damage = 100.f;        // hit points at the centre (>= 0)
    float force = 10.f;          // impulse, N·s, at the centre
    float radius = 5.f;          // metres (> 0)
    float hitPoints = 0.f;       // shots needed to set it off; 0: shots do nothing
    bool repeatable = false;
    bool deactivateOnExplode = false;
    bool explodeOnTouch = false;  // the player entering this object's trigger sets it off
    float fuseOnEnable = -1.f;    // seconds, scaled time; negative: not armed when switched on
    Ref<GameObject> owner;       // who the blast's NPC damage is credited to

    bool exploded() const { return exploded_; }
    // Explodes `fuseSeconds` of scaled time from now.
    void Arm(float fuseSeconds);
    void TakeDamage(float amount);
    void Explode();

    void OnTriggerEnter(Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool exploded_ = false;
    float startHitPoints_ = 0.f;
};

} // namespace gw
