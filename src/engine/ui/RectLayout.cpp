/*
 * Turns anchors, pivot and sizes into rectangles without keeping any state. place() solves the two
 * axes separately with one helper. scaleFactor() yields the pixels per canvas unit that
 * canvasRect() divides by and toScreen() multiplies by.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

struct Span {
    float min;
    float size;
};

// With a parent from 0 to 200, both anchors and the pivot at 0.5, pos 10 and delta 100, pivotAt is
// 110 and the span runs from 60 to 160.
Span placeAxis(float parentMin, float parentSize, float aMin, float aMax, float pivot, float pos, float delta) {
    const float anchorMin = parentMin + parentSize * aMin;
    const float anchorSize = parentSize * (aMax - aMin);
    const float size = std::max(0.0f, anchorSize + delta);
    const float pivotAt = anchorMin + anchorSize * pivot + pos;
    return {pivotAt - size * pivot, size};
}

} // namespace

UIRect RectLayout::place(const UIRect& parent, const RectSpec& spec) {
    const Span x = placeAxis(parent.x, parent.w, spec.anchorMin.x, spec.anchorMax.x, spec.pivot.x,
                             spec.anchoredPosition.x, spec.sizeDelta.x);
    const Span y = placeAxis(parent.y, parent.h, spec.anchorMin.y, spec.anchorMax.y, spec.pivot.y,
                             spec.anchoredPosition.y, spec.sizeDelta.y);
    return {x.min, y.min, x.size, y.size};
}

float RectLayout::scaleFactor(float screenW, float screenH, float refW, float refH, float matchWidthOrHeight) {
    // The negated test also sends NaN to the fallback, which a plain `<= 0` would let through.
    if (!(screenW > 0.0f && screenH > 0.0f && refW > 0.0f && refH > 0.0f)) return 1.0f;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screenW / refW);
    const float logH = std::log2(screenH / refH);
    // Ratios of 2 and 0.5 have logs 1 and -1; at m = 0.5 they cancel to a scale of 1, where a
    // plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

UIRect RectLayout::canvasRect(float screenW, float screenH, float scale) {
    if (!(scale > 0.0f)) scale = 1.0f;
    return {0.0f, 0.0f, screenW / scale, screenH / scale};
}

UIRect RectLayout::toScreen(const UIRect& layout, float screenH, float scale) {
    return {layout.x * scale, screenH - layout.yMax() * scale, layout.w * scale, layout.h * scale};
}

} // namespace gw
