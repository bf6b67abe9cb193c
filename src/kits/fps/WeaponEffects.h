#pragma once
// WeaponEffects: the player's weapon effects, on "FPS Player". ShowExplosion(position) makes
// a copy of explosionTemplate there (removed effectLifetime seconds later, scaled time) and
// plays the explosion sound; the mission manager uses it when the clock runs out.

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace gw {

class AudioSource;

class WeaponEffects : public Component {
    GW_COMPONENT(WeaponEffects, Component)
public:
    static void describe(TypeBuilder<WeaponEffects>& t);

    TemplateRef explosionTemplate;
    float effectLifetime = 3.f;  // seconds, scaled time
    Ref<AudioSource> audio;
    std::string explosionClip;

    int32_t explosionsShown = 0;
    glm::vec3 lastExplosion{0.f};

    void ShowExplosion(glm::vec3 position);
};

} // namespace gw
