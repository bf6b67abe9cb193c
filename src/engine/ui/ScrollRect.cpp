/*
 * Scrolls a list by shifting the anchored position of its content. Dragging and the wheel both
 * reach scrollTo() by way of scrollBy(). There the offset is clamped to the current range before
 * apply() moves the content.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(ScrollRect)

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("wheelStep", &ScrollRect::wheelStep)
        .method("scrollBy", &ScrollRect::scrollBy)
        .method("scrollTo", &ScrollRect::scrollTo);
}

float ScrollRect::maxOffset() const {
    const RectTransform* list = content.get();
    if (!list) return 0.0f;
    float view = 0.0f;
    if (const RectTransform* own = GetComponent<RectTransform>().get()) {
        // The laid-out height includes the animation scale but sizeDelta does not, so the scale is
        // divided out: 300 units at scale 0.5 count as 600, and a 1000-unit list can then scroll
        // 400.
        const float zoom = own->animScale > 0.0f ? own->animScale : 1.0f;
        view = own->layoutRect().h / zoom;
    }
    return std::max(0.0f, list->sizeDelta.y - view);
}

void ScrollRect::scrollTo(float offset) {
    // std::clamp would let NaN through, and it would then stay in offset_ through each later
    // scrollBy().
    if (!std::isfinite(offset)) return;
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    apply();
}

void ScrollRect::scrollBy(float units) { scrollTo(offset_ + units); }

void ScrollRect::onPointerDrag(const PointerEvent& e) {
    // Screen y grows downward: a finger moving up pulls the list up, further down its rows.
    const float scale = e.scale > 0.0f ? e.scale : 1.0f;
    scrollBy(-e.delta.y / scale);
}

void ScrollRect::apply() {
    RectTransform* list = content.get();
    if (!list) return;
    // The resting position is captured once, on the first scroll. Later outside changes to the
    // content's y are overwritten from it.
    if (!based_) {
        baseY_ = list->anchoredPosition.y;
        based_ = true;
    }
    list->anchoredPosition.y = baseY_ + offset_;
}

} // namespace gw
