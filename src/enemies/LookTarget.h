#pragma once
// LookTarget: a marker for level editing. In an editor it is drawn as a cyan sphere of
// radius 0.25 m at its position; it has no effect on play and publishes nothing.

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace gw {

class LookTarget : public Component {
    GW_COMPONENT(LookTarget, Component)
public:
    static void describe(TypeBuilder<LookTarget>& t);

    static constexpr glm::vec4 kMarkerColor{0.f, 1.f, 1.f, 1.f};  // cyan
    static constexpr float kMarkerRadius = 0.25f;                        // metres
};

} // namespace gw
