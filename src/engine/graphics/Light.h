#pragma once
// Light: the scene's directional light (sun or moon). It shines along its transform's
// forward (+Z). The first enabled light is used; ambient light and fog are RenderSettings.

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace gw {

template <class T>
class TypeBuilder;

class Light : public Component {
    GW_COMPONENT(Light, Component)
public:
    static void describe(TypeBuilder<Light>& t);

    glm::vec4 color{1.0f, 0.93f, 0.82f, 1.0f};
    float intensity = 0.95f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gw
