/*
 * Carries out a single NPC attack against the target held in the controller's fields. attack()
 * first checks that the NPC can act and has a target, then counts the attempt and plays the sound,
 * and only afterwards decides by range, chance and line of fire whether it lands. Damage goes to
 * FpsPlayer or NpcDamage, whichever is found on the target or its parents. The target and both eye
 * heights are read from the controller on each call, and NpcDamage writes the same fields when an
 * NPC is hurt.
 */
#include "kits/fps/NpcAttack.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Random.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcDamage.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(NpcAttack)

void NpcAttack::describe(TypeBuilder<NpcAttack>& t) {
    t.field("melee", &NpcAttack::melee)
        .field("damage", &NpcAttack::damage)
        .field("meleeRange", &NpcAttack::meleeRange)
        .field("shotRange", &NpcAttack::shotRange)
        .field("accuracy", &NpcAttack::accuracy)
        .field("audio", &NpcAttack::audio)
        .field("fireClip", &NpcAttack::fireClip)
        .method("Fire", &NpcAttack::Fire);
}

namespace {

bool isUnder(const GameObject* obj, const GameObject* root) {
    for (const GameObject* g = obj; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// The nearest hit along the ray that is not part of `self`.
GameObject* firstHitOutside(glm::vec3 from, glm::vec3 dir, float distance, const GameObject* self) {
    GameObject* best = nullptr;
    float bestDistance = distance;
    // All hits are collected because a single ray could stop at the NPC's own colliders. The
    // running bestDistance makes the result independent of the order in which hits arrive.
    for (const RaycastHit& h : Physics::RaycastAll(from, dir, distance, Physics::DefaultRaycastLayers, TriggerQuery::Ignore)) {
        Collider* c = h.collider.get();
        if (!c || isUnder(c->gameObject(), self) || h.distance > bestDistance) continue;
        best = c->gameObject();
        bestDistance = h.distance;
    }
    return best;
}

} // namespace

bool NpcAttack::attack() {
    // NpcDamage::die() gives a dead NPC this name and also disables this component.
    if (gameObject()->name() == "Deadbody" || !enabled()) return false;
    NpcController* self = GetComponent<NpcController>().get();
    if (!self) return false;
    const NpcControllerFields& f = self->fields();
    GameObject* target = f.target.get();
    if (!target) return false;
    // Counted and heard from here on, even when the attack then misses, is out of range or is
    // blocked.
    ++attacks;
    kit::playSound(audio.get(), fireClip);

    const glm::vec3 eye = transform().position() + transform().up() * f.eyeHeight;
    const glm::vec3 aim = target->transform().position() + target->transform().up() * f.targetEyeHeight;
    const glm::vec3 toTarget = aim - eye;
    const float distance = glm::length(toTarget);
    if (melee) {
        if (distance > meleeRange) return false;
    } else {
        // With accuracy 0.8 a draw of 0.75 goes on to the line test and a draw of 0.9 misses. No
        // number is drawn when the target is out of range.
        if (distance > shotRange || Random::value() > accuracy) return false;
        // Avoids dividing by zero when eye and aim point coincide; the line test is then skipped.
        if (distance > 1e-4f) {
            // The ray runs half a metre past the aim point, so that it can still meet a target
            // whose surface lies slightly behind that point. No hit at all counts as a clear line.
            GameObject* first = firstHitOutside(eye, toTarget / distance, distance + 0.5f, gameObject());
            // Something other than the target stands in the way.
            if (first && !isUnder(first, target) && !isUnder(target, first)) return false;
        }
    }

    // The search goes up through the parents, so the target may be a child of the object that
    // holds the hit points.
    if (FpsPlayer* player = kit::inParents<FpsPlayer>(target)) {
        player->ApplyDamage(damage, gameObject(), melee);
    } else if (NpcDamage* npc = kit::inParents<NpcDamage>(target)) {
        npc->hit(damage, gameObject());
    } else {
        return false;
    }
    // Counts a hit that reached a damage component, even if armor or an earlier death made it take
    // nothing.
    ++landed;
    return true;
}

} // namespace gw
