#pragma once
// UIRect: an axis-aligned rectangle. Two spaces use it:
//  - layout space (canvas units, origin at the bottom-left, y up), where anchors and
//    positions of widgets are worked out, as the scene files write them;
//  - screen space (pixels, origin at the top-left, y down), what the renderer draws and
//    what pointer and touch events carry.
// `x`, `y` are the minimum corner in either space; `w`, `h` are never negative.

namespace gw {

struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    // Edges are inside, so a point on the border of two touching widgets hits one of them.
    bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    friend bool operator==(const UIRect& a, const UIRect& b) = default;
};

} // namespace gw
