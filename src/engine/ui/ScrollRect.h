#pragma once
// ScrollRect: a vertical list that scrolls. The object it sits on is the viewport: whatever
// lies below it is drawn and reached by pointers only inside the viewport's rectangle (see
// UIService). `content` is the moving part: a rectangle anchored to the viewport's top edge
// whose height (sizeDelta.y, canvas units) is the whole list; scrolling moves it up by
// `offset()` canvas units, 0 (the top of the list) up to content height - viewport height.
//
// A drag on the viewport (mouse or finger; a press that lands on a control in the list goes
// to that control instead) moves the list with the pointer; the mouse wheel moves it by
// `wheelStep` canvas units a notch (UIService::scroll). Not a focus stop for keys.

#include "engine/ui/Selectable.h"

namespace gw {

class RectTransform;

class ScrollRect : public Selectable {
    GW_COMPONENT(ScrollRect, Selectable)
public:
    static void describe(TypeBuilder<ScrollRect>& t);
    ScrollRect() { navigable = false; }

    Ref<RectTransform> content;
    float wheelStep = 80.0f;

    float offset() const { return offset_; }
    // The furthest the list scrolls, from the last layout of the viewport.
    float maxOffset() const;
    // Moves the list by `units` canvas units (positive: further down the list), held in range.
    void scrollBy(float units);
    void scrollTo(float offset);
    // A wheel turn of `notches` (positive away from the user: back up the list).
    void wheel(float notches) { scrollBy(-notches * wheelStep); }

    void onPointerDrag(const PointerEvent& e) override;

private:
    void apply();
    float offset_ = 0.0f;
    float baseY_ = 0.0f;
    bool based_ = false;
};

} // namespace gw
