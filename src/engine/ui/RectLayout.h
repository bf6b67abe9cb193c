#pragma once
// RectLayout: the rectangle maths of UI widgets, free of any scene object.
//
// A widget is placed inside its parent's rectangle (layout space, y up):
//  - anchorMin / anchorMax: fractions 0..1 of the parent's width and height; equal anchors pin
//    the widget to one point of the parent, different anchors stretch it with the parent;
//  - pivot: the point of the widget (fractions 0..1 of its own size) that the position moves;
//  - anchoredPosition: offset in canvas units of the pivot from the anchor point (the point
//    the pivot fraction picks inside the anchor rectangle);
//  - sizeDelta: size in canvas units added to the anchor rectangle's size (with equal anchors,
//    this is the widget's size). A negative result is clamped to 0.
//
// The canvas scales a reference resolution to the screen: the scale is the blend, in log
// space, of screenW/refW and screenH/refH by m = matchWidthOrHeight (0 follows the width,
// 1 the height), so the same layout fills phones of every aspect ratio.

#include "engine/ui/UIRect.h"

#include <glm/vec2.hpp>

namespace gw {

struct RectSpec {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
};

class RectLayout {
public:
    // The widget's rectangle in layout space, given its parent's rectangle in layout space.
    static UIRect place(const UIRect& parent, const RectSpec& spec);

    // Screen pixels per canvas unit. Sizes in pixels, all > 0; anything else gives 1.
    static float scaleFactor(float screenW, float screenH, float refW, float refH, float matchWidthOrHeight);

    // Layout rectangle of a canvas covering the whole screen at `scale`.
    static UIRect canvasRect(float screenW, float screenH, float scale);

    // Layout space (canvas units, y up) to screen space (pixels, y down).
    static UIRect toScreen(const UIRect& layout, float screenH, float scale);
};

} // namespace gw
