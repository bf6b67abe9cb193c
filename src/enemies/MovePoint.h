#pragma once
// MovePoint: a marker for level editing. In an editor it is drawn as a magenta sphere of
// radius 0.25 m at its position; it has no effect on play and publishes nothing.

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace gw {

class MovePoint : public Component {
    GW_COMPONENT(MovePoint, Component)
public:
    static void describe(TypeBuilder<MovePoint>& t);

    static constexpr glm::vec4 kMarkerColor{1.f, 0.f, 1.f, 1.f};  // magenta
    static constexpr float kMarkerRadius = 0.25f;                        // metres
};

} // namespace gw
