/*
 * Shows where the player's rounds land and where explosions go off. Both methods update their
 * counters and last position before looking for anything to show, so those figures stay right when
 * an effect object is absent. Impacts replay one burst object per kind, while each explosion gets
 * its own short-lived copy.
 */
#include "kits/fps/WeaponEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/time/Clock.h"
#include "kits/fps/KitLinks.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(WeaponEffects)

void WeaponEffects::describe(TypeBuilder<WeaponEffects>& t) {
    t.field("explosionTemplate", &WeaponEffects::explosionTemplate)
        .field("effectLifetime", &WeaponEffects::effectLifetime)
        .field("audio", &WeaponEffects::audio)
        .field("explosionClip", &WeaponEffects::explosionClip)
        .field("sparks", &WeaponEffects::sparks)
        .field("blood", &WeaponEffects::blood)
        .field("impactsShown", &WeaponEffects::impactsShown)
        .field("targetHits", &WeaponEffects::targetHits)
        .method("ShowExplosion", &WeaponEffects::ShowExplosion);
}

void WeaponEffects::ShowExplosion(glm::vec3 position) {
    ++explosionsShown;
    lastExplosion = position;
    kit::playSound(audio.get(), explosionClip);
    // Without a template the explosion is still counted and heard, just not seen.
    if (!explosionTemplate.valid()) return;
    if (Ref<GameObject> fx = Instantiate(explosionTemplate, position, glm::quat(1.f, 0.f, 0.f, 0.f)))
        Destroy(fx.get(), effectLifetime);
}

void WeaponEffects::ShowImpact(glm::vec3 point, glm::vec3 normal, bool target, bool flesh) {
    ++impactsShown;
    lastImpact = point;
    if (target) {
        ++targetHits;
        lastTargetHitTime = Time::time();
    }
    GameObject* fx = flesh ? blood.get() : sparks.get();
    ParticleBurst* burst = fx ? fx->GetComponent<ParticleBurst>().get() : nullptr;
    if (burst == nullptr) return;
    const float length = glm::length(normal);
    // A normal of almost no length cannot be scaled to 1 without dividing by nearly zero, so world
    // up stands in for it.
    const glm::vec3 up = length > 1e-4f ? normal / length : glm::vec3(0.f, 1.f, 0.f);
    burst->PlayAt(point + up * 0.03f, up);  // just off the surface, not inside it
}

} // namespace gw
