#pragma once
// WeaponEffects: the player's weapon effects, on "FPS Player". ShowExplosion(position) makes
// a copy of explosionTemplate there (removed effectLifetime seconds later, scaled time) and
// plays the explosion sound; the mission manager uses it when the clock runs out.
//
// ShowImpact(point, normal, target, flesh) marks where a round of the player landed: blood
// (on a body) or sparks (anything else) thrown off the surface along `normal`, each a
// ParticleBurst on the objects `blood` and `sparks`, played there (every pellet of a shotgun
// marks its own place). A round that hit
// something the player fights (target) counts in targetHits and stamps lastTargetHitTime
// (scaled seconds), which the HUD's hit marker watches.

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

    Ref<GameObject> sparks;      // a ParticleBurst, played where a round hits the world
    Ref<GameObject> blood;       // a ParticleBurst, played where a round hits a body

    int32_t explosionsShown = 0;
    glm::vec3 lastExplosion{0.f};
    int32_t impactsShown = 0;
    int32_t targetHits = 0;
    float lastTargetHitTime = -16.f;
    glm::vec3 lastImpact{0.f};

    void ShowExplosion(glm::vec3 position);
    void ShowImpact(glm::vec3 point, glm::vec3 normal, bool target, bool flesh);
};

} // namespace gw
