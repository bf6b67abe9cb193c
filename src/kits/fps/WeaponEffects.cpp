#include "kits/fps/WeaponEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "kits/fps/KitLinks.h"

namespace gw {

GW_REGISTER_COMPONENT(WeaponEffects)

void WeaponEffects::describe(TypeBuilder<WeaponEffects>& t) {
    t.field("explosionTemplate", &WeaponEffects::explosionTemplate)
        .field("effectLifetime", &WeaponEffects::effectLifetime)
        .field("audio", &WeaponEffects::audio)
        .field("explosionClip", &WeaponEffects::explosionClip)
        .method("ShowExplosion", &WeaponEffects::ShowExplosion);
}

void WeaponEffects::ShowExplosion(glm::vec3 position) {
    ++explosionsShown;
    lastExplosion = position;
    kit::playSound(audio.get(), explosionClip);
    if (!explosionTemplate.valid()) return;
    if (Ref<GameObject> fx = Instantiate(explosionTemplate, position, glm::quat(1.f, 0.f, 0.f, 0.f)))
        Destroy(fx.get(), effectLifetime);
}

} // namespace gw
