#include "engine/ui/Canvas.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectLayout.h"

namespace gw {

GW_REGISTER_COMPONENT(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortOrder", &Canvas::sortOrder)
        .field("raycaster", &Canvas::raycaster_)
        .field("touchOnly", &Canvas::touchOnly)
        .method("EnableRaycaster", &Canvas::EnableRaycaster)
        .method("DisableRaycaster", &Canvas::DisableRaycaster);
}

float Canvas::scaleFactorFor(float screenW, float screenH) const {
    return RectLayout::scaleFactor(screenW, screenH, referenceResolution.x, referenceResolution.y, matchWidthOrHeight);
}

} // namespace gw
