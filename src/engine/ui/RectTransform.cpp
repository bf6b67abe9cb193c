/*
 * Hands the component's fields to RectLayout and registers the five that a scene sets; the
 * animation values are not among them.
 */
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

// The offset is added to a copy, so anchoredPosition keeps its own value and an animation can end
// by zeroing animOffset.
RectSpec RectTransform::spec() const {
    return {anchorMin, anchorMax, pivot, anchoredPosition + animOffset, sizeDelta};
}

UIRect RectTransform::place(const UIRect& parent) const { return RectLayout::place(parent, spec()); }

} // namespace gw
