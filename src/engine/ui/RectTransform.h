#pragma once
// RectTransform: where a UI widget sits inside its parent's rectangle (see RectLayout.h for
// anchors, pivot, anchored position and size delta; layout space is canvas units, y up).
// An object under a canvas without one fills its parent.
//
// `animOffset` (canvas units) and `animScale` (about the pivot, children included) are set by
// animations such as the panel kit; they move the widget on screen without changing what the
// scene set. `layoutRect()` / `screenRect()` are where the UI service last put it on screen
// (animation applied), in canvas units / screen pixels.

#include "engine/core/Component.h"
#include "engine/ui/RectLayout.h"

namespace gw {

class RectTransform : public Component {
    GW_COMPONENT(RectTransform, Component)
public:
    static void describe(TypeBuilder<RectTransform>& t);

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 animOffset{0.0f, 0.0f};
    float animScale = 1.0f;

    RectSpec spec() const;
    // Layout rectangle inside `parent`, with the animation offset (the scale is applied by the
    // UI service, to the whole subtree).
    UIRect place(const UIRect& parent) const;

    const UIRect& screenRect() const { return screenRect_; }
    const UIRect& layoutRect() const { return layoutRect_; }
    void setComputed(const UIRect& layout, const UIRect& screen) {
        layoutRect_ = layout;
        screenRect_ = screen;
    }

private:
    UIRect layoutRect_;
    UIRect screenRect_;
};

} // namespace gw
