/*
 * Publishes the canvas settings and computes the canvas scale. Every match mode ends in
 * RectLayout::scaleFactor and differs only in the weight it passes: 0 or 1 for Expand and Shrink,
 * the matchWidthOrHeight field otherwise.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/NamedEnumField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIService.h"

namespace gw {

namespace {
// Same order as the enumerators of ScreenMatchMode.
constexpr std::array<const char*, 3> kMatchNames = {"MatchWidthOrHeight", "Expand", "Shrink"};
} // namespace

GW_NAMED_ENUM_FIELD(ScreenMatchMode, kMatchNames)

GW_REGISTER_COMPONENT(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("screenMatchMode", &Canvas::screenMatchMode)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortOrder", &Canvas::sortOrder)
        .field("raycaster", &Canvas::raycaster_)
        .field("touchOnly", &Canvas::touchOnly)
        .method("EnableRaycaster", &Canvas::EnableRaycaster)
        .method("DisableRaycaster", &Canvas::DisableRaycaster);
}

void Canvas::Awake() {
    // The result is unused: asking for the service is what matters. Without a current engine this
    // does nothing.
    if (Engine* engine = Engine::currentOrNull()) engine->service<UIService>();
}

float Canvas::scaleFactorFor(float screenW, float screenH) const {
    const float refW = referenceResolution.x, refH = referenceResolution.y;
    switch (screenMatchMode) {
    // Follows the axis with the smaller ratio. With a 1280 x 720 reference, a 1280 x 960 screen
    // has ratios 1 and 1.33, so the weight is 0 (width).
    case ScreenMatchMode::Expand: return RectLayout::scaleFactor(screenW, screenH, refW, refH, screenW / refW < screenH / refH ? 0.0f : 1.0f);
    // Follows the larger ratio instead: the same screen gives weight 1 (height).
    case ScreenMatchMode::Shrink: return RectLayout::scaleFactor(screenW, screenH, refW, refH, screenW / refW > screenH / refH ? 0.0f : 1.0f);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    return RectLayout::scaleFactor(screenW, screenH, refW, refH, matchWidthOrHeight);
}

} // namespace gw
