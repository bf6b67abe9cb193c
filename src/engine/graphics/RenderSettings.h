#pragma once
// RenderSettings: a scene's ambient light, fog and sky gradient. Without one, a muted dusk
// look is used; with several, the one of highest `priority` is in force, the one enabled
// last among equals (a mission's level carries its own at priority 1, overriding the mission
// scene's while the level exists). Colours are 0..1; fog is exponential-squared with `fogDensity` per metre.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace gw {

template <class T>
class TypeBuilder;

class RenderSettings : public Component {
    GW_COMPONENT(RenderSettings, Component)
public:
    static void describe(TypeBuilder<RenderSettings>& t);

    glm::vec3 ambientSky{0.36f, 0.40f, 0.46f};
    glm::vec3 ambientGround{0.20f, 0.18f, 0.16f};
    glm::vec3 skyTop{0.22f, 0.28f, 0.36f};
    glm::vec3 skyHorizon{0.62f, 0.60f, 0.56f};
    glm::vec3 fogColor{0.56f, 0.56f, 0.54f};
    bool fog = true;
    float fogDensity = 0.018f;
    int32_t priority = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gw
