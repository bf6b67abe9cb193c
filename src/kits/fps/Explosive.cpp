/*
 * Runs a blast that damage, the player's touch, a fuse, a neighbouring blast or a direct call can
 * set off, all ending in Explode(). exploded_ lets it go off once per enabling; OnEnable() clears
 * it and restores the hit points, so a deactivated object can be used again. Explode() first
 * damages and pushes what it overlaps, then shows the effect, and removes its own object last.
 */
#include "kits/fps/Explosive.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game_state/hooks/BarrelGeneratorHooks.h"
#include "game_state/hooks/BlastDamageHooks.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/WeaponEffects.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw {

GW_REGISTER_COMPONENT(Explosive)

void Explosive::describe(TypeBuilder<Explosive>& t) {
    t.field("damage", &Explosive::damage)
        .field("force", &Explosive::force)
        .field("radius", &Explosive::radius)
        .field("hitPoints", &Explosive::hitPoints)
        .field("repeatable", &Explosive::repeatable)
        .field("deactivateOnExplode", &Explosive::deactivateOnExplode)
        .field("explodeOnTouch", &Explosive::explodeOnTouch)
        .field("fuseOnEnable", &Explosive::fuseOnEnable)
        .field("owner", &Explosive::owner)
        .method("Explode", &Explosive::Explode)
        .method("TakeDamage", &Explosive::TakeDamage);
}

// Must hold the configured value before OnEnable() copies it back into hitPoints.
void Explosive::Awake() { startHitPoints_ = hitPoints; }

void Explosive::OnEnable() {
    exploded_ = false;
    hitPoints = startHitPoints_;
    if (fuseOnEnable >= 0.f) Arm(fuseOnEnable);
}

void Explosive::OnTriggerEnter(Collider& other) {
    if (explodeOnTouch && !exploded_ && kit::inParents<FpsPlayer>(other.gameObject())) Explode();
}

void Explosive::Arm(float fuseSeconds) { Invoke("Explode", std::max(0.f, fuseSeconds)); }  // scaled time

void Explosive::TakeDamage(float amount) {
    // !(amount > 0) also turns NaN away. With 30 hit points, hits of 20 and 15 leave 10, then -5,
    // and the second sets it off.
    if (exploded_ || hitPoints <= 0.f || !(amount > 0.f)) return;
    hitPoints -= amount;
    if (hitPoints <= 0.f) Explode();
}

namespace {

// True once per component in a blast, so an NPC with several colliders is hurt once; the first
// collider reported decides its distance.
template <class T>
bool firstTime(std::vector<const void*>& seen, const T* p) {
    if (std::find(seen.begin(), seen.end(), static_cast<const void*>(p)) != seen.end()) return false;
    seen.push_back(p);
    return true;
}

} // namespace

void Explosive::Explode() {
    if (exploded_) return;
    // Refused before exploded_ is set, so a later call with a valid radius still works.
    if (!(radius > 0.f)) {
        Log::warning("{}: explosive radius {} refused (must be above 0); it does not explode", name(), radius);
        return;
    }
    // Set before any damage goes out, because a hit could lead back into this method.
    exploded_ = true;
    // Drops a pending fuse or chain call that could otherwise fire after OnEnable() has cleared
    // exploded_.
    CancelInvoke("Explode");
    // Tested after the calls into other components, which may destroy this object.
    Ref<Explosive> self(this);
    const glm::vec3 centre = transform().position();
    GameObject* credit = owner.get() ? owner.get() : gameObject();

    std::vector<const void*> seen;
    for (const Ref<Collider>& ref : Physics::OverlapSphere(centre, radius)) {
        Collider* c = ref.get();
        if (!c || !c->gameObject()) continue;
        GameObject* obj = c->gameObject();
        const glm::vec3 toward = obj->transform().position() - centre;
        const float distance = glm::length(toward);
        // Linear in the distance to the object's position: radius 5 and distance 2 give 0.6, so
        // 100 damage becomes 60. The clamp matters when a collider reaches into the sphere but its
        // object's position lies outside.
        const float falloff = std::clamp(1.f - distance / radius, 0.f, 1.f);
        // Relays get the full damage, without falloff.
        for (const auto& comp : obj->components())
            if (auto* relay = dynamic_cast<BlastDamageHooks*>(comp.get()); relay && firstTime(seen, relay))
                relay->applyDamage(damage);
        // The calls may destroy the collider, so ref is tested before obj is used again.
        if (!ref) continue;
        if (NpcDamage* npc = kit::inParents<NpcDamage>(obj); npc && firstTime(seen, npc)) npc->hit(damage * falloff, credit);
        if (!ref) continue;
        if (FpsPlayer* p = kit::inParents<FpsPlayer>(obj); p && firstTime(seen, p)) p->ApplyDamage(damage * falloff, gameObject(), false);
        if (!ref) continue;
        // The delay keeps chained blasts out of this loop instead of nesting them.
        if (Explosive* e = kit::inParents<Explosive>(obj); e && e != this && !e->exploded() && firstTime(seen, e))
            e->Invoke("Explode", 0.1f);  // scaled time
        if (!ref) continue;
        // The distance check avoids dividing by zero when the object sits at the centre.
        if (Rigidbody* rb = kit::inParents<Rigidbody>(obj); rb && !rb->isKinematic && firstTime(seen, rb) && distance > 1e-4f)
            rb->AddForce(toward / distance * force * falloff, ForceMode::Impulse);
    }
    if (!self) return;
    if (FpsPlayer* p = kit::player())
        if (WeaponEffects* fx = p->GetComponent<WeaponEffects>().get()) fx->ShowExplosion(centre);
    if (repeatable) {
        if (Ref<GameObject> gen = GameObject::FindWithTag("generator"))
            if (BarrelGeneratorHooks* g = gen->GetComponent<BarrelGeneratorHooks>().get()) g->GenerateBarrelaftersometime();
    }
    if (!self) return;
    if (deactivateOnExplode) gameObject()->SetActive(false);
    else Destroy(gameObject());
}

} // namespace gw
