#pragma once
// Graphic: the base of every widget that draws (Text, Image, RawImage). `color` is RGBA, each
// 0..1; the alpha of enclosing canvas groups multiplies it when drawn. `raycastTarget` makes
// the graphic catch pointers: a touch on it goes to the control it belongs to (the nearest
// Selectable on it or above it), or stops there when there is none.

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace gw {

class Graphic : public Component {
    GW_COMPONENT(Graphic, Component)
public:
    static void describe(TypeBuilder<Graphic>& t);

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
};

} // namespace gw
