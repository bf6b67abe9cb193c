#include "engine/ui/RectTransform.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(RectTransform)

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

RectSpec RectTransform::spec() const {
    return {anchorMin, anchorMax, pivot, anchoredPosition + animOffset, sizeDelta};
}

UIRect RectTransform::place(const UIRect& parent) const {
    UIRect r = RectLayout::place(parent, spec());
    if (animScale != 1.0f) {
        const float s = animScale > 0.0f ? animScale : 0.0f;
        const float px = r.x + r.w * pivot.x;
        const float py = r.y + r.h * pivot.y;
        r = {px - (px - r.x) * s, py - (py - r.y) * s, r.w * s, r.h * s};
    }
    return r;
}

} // namespace gw
